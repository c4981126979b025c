// What a typed value in the fastener grid of a lap joint, splice plate or slotted plate does to
// the type's group: the counts cut to what the member, the plate, the code's row limit and the
// distance between the groups take, the spacings and edge distances across the grain made good
// again, a glued-in length kept inside the timber beside it; each correction with its message.
// `id` is the fastener grid's row id of the cell, `row` and `col` the cell; false for a row the
// type has no rule for (the grid's common rule takes it).
#pragma once

class CBlatt;
class CLasche;
class CSchlitz;
class CVerbBasisGrid;

bool LapFastenerEdited(CBlatt& lap, CVerbBasisGrid& grid, int id, int row, int col);
bool SpliceFastenerEdited(CLasche& splice, CVerbBasisGrid& grid, int id, int row, int col);
bool SlottedFastenerEdited(CSchlitz& slotted, CVerbBasisGrid& grid, int id, int row, int col);
