// The record store of a space-frame model: numbered chapters (from 1), each an array of
// slots that hold fixed-length byte records. Record numbers count from 1 and address a slot
// directly; a sort index gives sorted positions (from 1). Records are copied in and out,
// never shared. One store per process (the model database's context).
#pragma once

#include <cstdint>
#include <ostream>

int dbm_define(int ic1, int iver, int lrec, int mrec, int ndif, const char* name);
void dbm_freeall();
int dbm_clear(int ic1);
int dbm_find(const char* name);
int dbm_mrec(int ic1);
int dbm_nrec(int ic1);
// Copies the record into buffer (lrec bytes) unless it is null.
int dbm_get(int ic1, int irec, void* buffer);
// irec <= 0: the first free slot. Copies lrec bytes from data.
int dbm_put(int ic1, int irec, const void* data);
int dbm_del(int ic1, int irec);
// "pack", "perm" or a key description ("i4:0 r8:16 c4:8").
int dbm_sort(int ic1, const char* text);
int dbm_sget(int ic1, int lr1, void* buffer);
int dbm_sput(int ic1, int lr1, const void* data);
int dbm_sdel(int ic1, int lr1);
int dbm_dump(std::ostream& out);
// Room for slots 1 … count in a defined chapter before it grows (no slot is added).
void dbm_reserve(int ic1, int count);
// The record length of a defined chapter, 0 otherwise.
int dbm_lrec(int ic1);
// The layout version of a defined chapter, 0 otherwise.
int dbm_iver(int ic1);
