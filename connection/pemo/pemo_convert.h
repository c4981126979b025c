// Older record layouts of the model files and their conversion, field by field, into the
// current ones. `fv` is the version of the program that wrote a paged file; the fix-ups
// that depend on it compare strictly.
#pragma once

#include "connection/pemo/pemo_bytes.h"

namespace pemo {

// Each takes the old record and fills the new one, which comes zeroed (the control record:
// the default control record).
using Conversion = void (*)(PemoConstBytes old, PemoBytes out, double fv);

void ConvertPemo1(PemoConstBytes old, PemoBytes out, double fv);
void ConvertKosy1(PemoConstBytes old, PemoBytes out, double fv);
void ConvertGele1(PemoConstBytes old, PemoBytes out, double fv);
void ConvertMate12(PemoConstBytes old, PemoBytes out, double fv);
void ConvertQuer12(PemoConstBytes old, PemoBytes out, double fv);
void ConvertKnot1(PemoConstBytes old, PemoBytes out, double fv);
void ConvertKnot2(PemoConstBytes old, PemoBytes out, double fv);
void ConvertKopp1(PemoConstBytes old, PemoBytes out, double fv);
void ConvertKopp2(PemoConstBytes old, PemoBytes out, double fv);
void ConvertDozo1(PemoConstBytes old, PemoBytes out, double fv);
void ConvertDozo2(PemoConstBytes old, PemoBytes out, double fv);
void ConvertLast1(PemoConstBytes old, PemoBytes out, double fv);
void ConvertSteu1(PemoConstBytes old, PemoBytes out, double fv);

// The bounds the loader puts on a LIST record.
void BoundList(PemoBytes list);
// A count of cross-section entries as the older members carry it: 8 and above become 8.
std::int32_t CapAtEight(std::int32_t count);

}  // namespace pemo
