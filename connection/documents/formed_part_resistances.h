// The formed-part resistance table of the documents of a steel formed part (the beam support's
// and the column base's): per loaded direction the design force, the characteristic and design
// resistance, the utilisation and the load-duration class, the superposition of the directions
// and the legend of the classes.
#pragma once

class CFormedPartChoice;

// Writes the table; the largest utilisation written (0 when no row was).
double RtfFormedPartResistances(const CFormedPartChoice& choice);
