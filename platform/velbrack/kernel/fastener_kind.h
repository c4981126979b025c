// The engine's fastener type numbers 0-38 and what kind of fastener each one is.
#pragma once

namespace vlbk {

enum class FastenerKind {
    Ring,          // split-ring connectors, types A1-A6 (0-5), and the SIA rings (22, 23)
    ShearPlate,    // shear-plate connectors, types B1-B4 (6-9)
    ToothedPlate,  // toothed-plate connectors C1-C9 (10-18)
    ToothedLarge,  // toothed-plate connectors C10, C11 (19, 20)
    ConnectorD,    // type D1 (21): no EN 1995-1-1 rule, treated as a ring
    Bolt,          // 24
    FittedBolt,    // 25
    Dowel,         // 26
    Nail,          // 27
    Screw,         // 29-35
    Staple,        // 36
    GluedRod,      // 37 threaded rods, 38 reinforcing bars
    Unknown,
};

FastenerKind KindOfEngineType(int type);

bool IsConnector(FastenerKind k);
// Bolts, fitted bolts, dowels and rods pass through all members; the others are driven
// from one face and take one shear plane each.
bool PassesThrough(FastenerKind k);
// The laterally loaded dowel-type rules of EN 1995-1-1 section 8 apply to the kind with
// this diameter (nails d ≤ 8 mm, screws d ≤ 6 mm count as "small").
bool IsSmallDowelType(FastenerKind k, double d);

}  // namespace vlbk
