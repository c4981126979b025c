// Random numbers and sorts of the helper library: the random formula functions ("rand",
// "percent", "roll") and the sorts of text and number lists the documents print.
#pragma once

#include <string>
#include <vector>

#include "platform/win/win_types.h"

int RandomBelow(int n);
int SeedRandom();
BOOL PercentChance(int p);
int RollDice(int count, int sides);
// Byte order; ascending when bAscending is TRUE.
void QSortStrings(std::vector<std::string>& strings, BOOL bAscending);
// Numeric order; descending when bDescending is TRUE (the opposite sense of QSortStrings).
void QSortDoubles(std::vector<double>& values, BOOL bDescending);
void QSortInts(std::vector<int>& values, BOOL bDescending);
