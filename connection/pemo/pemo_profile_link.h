// The link of a model's cross-sections (chapter QUER) to profiles of the position's
// cross-section database: one record through a user's action or a plain recomputation, or
// every record of the model from its profile name.
#pragma once

// Actions of dbs_profile_link.
enum EPemoProfileAction {
    kPemoChooseGlobalDatabase = -3,  // another global database (file dialog)
    kPemoRunSectionEditor = -2,      // the position's database in the section editor program
    kPemoRecompute = -1,
    kPemoChooseGlobalProfile = 0,  // a profile of the (chosen) global database
    kPemoChoosePositionProfile = 1,
    kPemoEditSection = 2,      // the library's section dialog
    kPemoConvertToValues = 3,  // a section defined by its values alone, after a question
    kPemoEditValues = 4,       // the eight values in the library's value dialog
};

// Acts on one QUER record of 304 bytes in the caller's buffer, changed in place; the two
// values are handed to the library's dialogs unchanged. 1 when the record was recomputed,
// 0 when the action ended before (cancelled, refused, or an action that does not recompute).
int dbs_profile_link(void* record, int action, int pass1, int pass2);

// Finds or builds a profile for every cross-section of the model by its name, stores the
// profiles in the position's database and recomputes each record: 0 when the model has no
// cross-section, else 1.
int dbs_make_profiles();
