// Pictures of the documents as RTF picture groups: EMF (the drawings), BMP, PNG and JPEG,
// embedded as hexadecimal data with their own size and the size they are shown at. A
// height of 0 keeps the picture's proportions at the given width.
#pragma once

#include <string>
#include <string_view>

enum class RtfPictureStatus { Ok, UnknownKind, Unreadable };

// Writes "{\pict…}" for the file into out; a file of another kind, or one that is missing
// or not a picture of the kind its extension names, writes nothing.
RtfPictureStatus AppendPictureGroup(std::string& out, std::string_view path, double widthCm, double heightCm);
