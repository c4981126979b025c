// The host names the checks of every connection type of the type list as its document does.
#include "host/check_labels.h"

#include <gtest/gtest.h>

#include "connection/pemo/connection_types.h"

namespace {

TEST(CheckLabels, EveryListedTypeHasItsTable) {
    for (const SConnectionType& t : kConnectionTypes) {
        SCOPED_TRACE(t.token);
        EXPECT_GT(CheckLabelCount(t.token), 0u);
    }
    for (const char* module : {"Q1", "Q2", "T1", "T2"}) EXPECT_GT(CheckLabelCount(module), 0u) << module;
    for (const char* module : {"", "H0", "H11", "h1", "Q"}) EXPECT_EQ(CheckLabelCount(module), 0u) << module;
}

// A key by the table of its own type, never by a neighbour's.
TEST(CheckLabels, KeysByTheirTypesTable) {
    struct {
        const char* module;
        const char* key;
        const char* label;
    } const cases[] = {
        {"H1", "relSigma0", "Aufzuhängender Balken: Biegung (σ)"},
        {"H7", "v11", "Nachweis der Querpressung der Schwelle"},
        {"H9", "v11", "Nachweis der Querpressung der Schwelle: Auslastung Querdruck"},
        {"H8", "First_*", "Firstpunkt"},
        {"H8", "Kehlb_*", "Kehlbalkenanschluss"},
        {"H8", "Auskl_*", "Ausklinkung"},
        {"H8", "Fuss_*", "Sparrenfuß"},
        {"H10", "RelRax", "Herausziehen"},
        // the slotted plate's first net section is the plates', the second the timber's
        {"H5", "Erg_*/rel_Sigma1", "Schlitzblech(e): Nettoquerschnitt (rel. σ)"},
        {"H5", "Erg_*/rel_Schub1", "Schlitzblech(e): Nettoquerschnitt (rel. τ)"},
        {"H5", "Erg_*/rel_Sigma0", "Holz neben den Blechen: Nettoquerschnitt (rel. σ)"},
        {"H5", "Erg_*/rel_Schub0", "Holz neben den Blechen: Nettoquerschnitt (rel. τ)"},
        {"H7", "Formteil/rRd3", "Formteil (rRd3)"},
        {"H11", "relSigma0", "relSigma0"},
        {"H2", "relSigma0", "relSigma0"},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckLabel(c.module, c.key), c.label) << c.module << " " << c.key;
}

}  // namespace
