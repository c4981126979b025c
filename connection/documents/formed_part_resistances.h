// The formed-part resistance table of the documents of a steel formed part (the beam support's,
// the column base's and the roof anchor's): per loaded direction the design force, the
// characteristic and design resistance, the utilisation and the load-duration class, the
// superposition of the directions and the legend of the classes.
#pragma once

class CFormedPartChoice;

// Which directions and which superposition a document lists.
struct SResistanceTableRules {
    // A direction is listed when its force exceeds this; with `anyForce` whenever it is not 0.
    double minForce = 0.001;
    bool anyForce = false;
    // A listed direction without design resistance shows "--" for utilisation and class.
    bool dashUnresisted = false;
    // The superposition row needs this many direction rows and a value not within the
    // tolerance of -1 (no superposition).
    int superpositionRows = 2;
    double superpositionTolerance = 0.0001;
    // The superposition row's label cell, with "Überl." for its text.
    const char* superpositionLabel = "\\qc %s";
};

struct SResistanceTableResult {
    // The largest utilisation written (0 when no row was; infinite when a listed force is one
    // the part does not take at all).
    double largest = 0;
    // A listed direction had no design resistance (without `dashUnresisted` only a direction the
    // part does not take at all, which shows "--" in every value column).
    bool unresisted = false;
};

// Writes the table; the largest utilisation written (0 when no row was). A direction the
// catalogue gives no name is named by its place (F1, H1, H2, Mx, My, Mz, then reversed).
double RtfFormedPartResistances(const CFormedPartChoice& choice);
SResistanceTableResult RtfFormedPartResistances(const CFormedPartChoice& choice,
                                                const SResistanceTableRules& rules);
