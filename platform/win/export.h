// Marks the functions a platform stand-in library exports; everything else stays hidden.
#pragma once

#define ZEV_API __attribute__((visibility("default")))
