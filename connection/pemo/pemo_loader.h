// Loading a space-frame position's model into the store: the empty model with its default
// records, the version check, the chapters read in their order with the conversions of
// older layouts, and the position's cross-section database beside the model. A load reads
// and never writes: nothing beside the model is saved.
#pragma once

// Path (null: the current file) and mode (0 read the model; 1 to 3 an empty model of that
// system type). The position's cross-section database handle, -1 on failure (the previous
// model then stays in the store).
int dbs_load_position(const char* path, int mode);
// Empties the store and defines the chapters of an empty model with its default records.
int dbs_init_model(int systemType);
// The program version of the model loaded (or saved) last.
double dbs_file_version();
// The combination-code table.
const char* dbs_norm_name(int index);
int dbs_norm_value(int index);

// Highest record number a model file may give a record.
inline constexpr int kPemoMaxRecordNumber = 1'000'000;
