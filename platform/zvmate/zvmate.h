// The suite's material database: the standard part shipped in the installation folder
// ("material.dat") and the user's own part in the user folder (the file named by
// "usermatdoc" of "software\ZEV\Kalvion", default "user.material.dat"). Each part is a
// document of the store; opening gives its root element, below which the categories,
// sub-categories, norms and objects with their properties lie. Everything below the
// root is read and written through the store; saving a part is the caller's business.
//
// A missing user file gives a new, empty part under that file name, so that a material
// taken over can be saved into it; a damaged file gives 0. Nothing here edits materials
// (that is the material editor program's work) and the user database mode is accepted
// without further effect.
#pragma once

#include "platform/win/export.h"
#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

// The root of the standard part, or 0 when it cannot be opened.
ZEV_API ZVHANDLE ZVMATE_OpenStandard();
// The root of the user part, or 0 when its file is damaged.
ZEV_API ZVHANDLE ZVMATE_OpenUser(BOOL bMode);
// Closes the part of that root, dropping changes that were not saved; 0 is accepted.
ZEV_API void ZVMATE_Close(ZVHANDLE root);
