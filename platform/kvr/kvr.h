// The profile library: profile databases (".kvw" files holding folders of named
// cross-sections) and cross-section objects built from wall lines and calculated into
// section values, plate records, torsion values and a drawing outline.
//
// Databases are documents of the store: root "kvw" ("version"), nested "folder" elements
// ("name"), "profile" elements ("name", "type" = the Init type) with one "wline" child per
// wall line. Paths start with "\" ("\IPE\IPE 200"; "" is the root) and compare
// case-sensitively. Each open handle works on its own copy of the file; the last save wins.
// Open modes: 0 and 2 open an existing file; 1 and 3 start an empty database when the file
// is missing (it appears at the first save). No mode discards an existing file.
// Names longer than 35 bytes are shown cut between two UTF-8 characters and saved back in
// full. Opening warns (a message box naming them, once per file and findings) of members
// that no path reaches: empty names, names holding "\", and the later of two names that
// are equal (after the cut); a path finds the first. Folders nest at most 128 deep: a
// deeper file is not opened (with a message), and paths deeper than that are refused.
//
// The section calculator (units are the caller's; the catalogue uses centimetres):
// - Thin-walled (Init 0): every wall line of kind 0 is a strip of linearly varying
//   thickness around its centre line. A line end that meets the end of another line is
//   extended by the other's half thickness (clean corners); where strips overlap (corners,
//   web-to-flange junctions) the overlap is counted once. A, centroid and the second
//   moments are exact integrals over these polygons. A radius r > 0 at a line end adds the
//   fillet (1 - pi/4) r^2 in the corner between the line's face and the face of the strip
//   it meets, with its exact moments. Lines of kind 1 only connect.
//   Ito = sum L t^3 / 3 over the strips (t the mean thickness); one closed cell of the
//   centre lines adds the Bredt term 4 Am^2 / (sum L / t) as Itg (several cells: none).
//   Shear centre: the common point of all centre lines when there is one (angles, tees),
//   else the centroid - exact for doubly symmetric sections, not for channels (stated).
//   Aww = Iz h^2 / 4 for I sections (h between the flange centre lines), else 0.
// - Solid (Init 1): the wall lines in order are the edges of the outline polygon.
//   It: a rectangle by the series formula, a regular polygon of 16 or more corners as a
//   circle (pi d^4 / 32), any other outline A^4 / (40 Ip).
// - Profile type (Ptyp): 0 I sections (two parallel flanges, a web between them),
//   1 other open thin-walled, 2 solid rectangles (plates, flat bars, timber), 3 closed
//   thin-walled, 4 other solids; -1 for an empty object.
// - Drawing points: I sections as their outline with the four fillets as arcs; other
//   thin-walled sections one closed quadrilateral per strip; solids their outline.
// Not done: plastic section values (the records carry none), warping values other than
// Aww, shear centres of unsymmetric sections, tapered flanges, toe radii of angles.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/export.h"

#pragma pack(push, 1)

// Section values, 136 bytes.
struct Gqs {
    double A, Ito, Itg, y0, z0, Ayy, Ayz, Azz, Ayw, Azw, Aww, phi, ym, zm, Byy, Bzz, Bww;
};

// Plate dimensions and profile type; 184 bytes of which 152 are used.
struct Sqs {
    std::int32_t first;  // 0 for a rolled I section (fillets), 1 otherwise
    std::int32_t Ptyp;
    double hs, ts, unused24;
    double p1y, p1z, p2y, p2z, p3y, p3z;
    double unused80;
    double bo;
    double p4y, p4z;
    double to, bu;
    double p5y, p5z;
    double tu;
    unsigned char reserved[32];
};

// One plate (strip) of a thin-walled section, 192 bytes.
struct Tqe {
    double y1, z1, y2, z2, t1, t2;
    unsigned char reserved[112];
    double r0, r1, r2, r3;
};

// Torsion and summary values of a thin-walled part set, 192 bytes; the same layout is the
// value block of the extension entry 2.
struct Tqs {
    double ymin, ymax, zmin, zmax;
    double yRef, zRef;  // reference point: the centroid
    double reserved48;
    double A, Iyy, Izz, Iyz;  // about the centroid; Iyy = integral of z^2
    double It;                // open part
    double ItClosed;          // closed-cell part (0 for open sections)
    double ym, zm;            // shear centre
    double phi;               // principal axis angle (rad)
    double reserved128[3];
    double Wz, Wy;  // elastic moduli (smallest)
    double reserved168[3];
};

// One contour point: kind 0 starts, 1 line to, 2 / -2 centre of an arc counter-clockwise /
// clockwise from the previous to the next point.
struct KVRdefDrawPt {
    double x, y;
    std::int32_t kind;
    std::int32_t reserved;
};

// A wall line, 88 bytes: kind 0 a wall, 1 a connecting line. Radius pair A belongs to the
// start (left, right of the direction of travel), pair B to the end.
struct KVRWLine {
    std::uint8_t kind;
    std::uint8_t spare[3];
    std::int32_t i4;
    double y1, z1, y2, z2, t1, t2;
    double ra1, ra2, rb1, rb2;
};

// The small record a wall line carries for its editor; copied, never read.
struct KVRWLineGroup {
    unsigned char bytes[16];
};

#pragma pack(pop)

static_assert(sizeof(Gqs) == 136);
static_assert(sizeof(Sqs) == 184);
static_assert(sizeof(Tqe) == 192);
static_assert(sizeof(Tqs) == 192);
static_assert(sizeof(KVRdefDrawPt) == 24);
static_assert(sizeof(KVRWLine) == 88);

// Databases. Handles are >= 0; negative means none or failure.
ZEV_API int KVR_DB_Open(const std::string& path, int mode);
ZEV_API int KVR_DB_Close(int db);
// Writes to the given file, or to the database's own file when the path is empty.
ZEV_API int KVR_DB_Save(int db, const std::string& path = {});
// The file path of an open database; FALSE (0) for an unknown handle.
ZEV_API int KVR_DB_GetFilePath(int db, std::string& path);
// Members of a folder in stored order: -1 after the last and for an unknown handle or
// folder, 0 for a profile, 1 for a sub-folder. Names are at most 35 characters.
ZEV_API int KVR_DB_GetFirstFolderMember(int db, const std::string& folder, std::string& name);
ZEV_API int KVR_DB_GetNextFolderMember(int db, std::string& name);
// Non-zero when a profile of that name lies anywhere (depth first, stored order).
ZEV_API int KVR_DB_FindFirstMember(int db, const std::string& name, std::string& path);
// Loads the profile into the object; -1 when the path or the object is missing.
ZEV_API int KVR_DB_GetProject(int db, const std::string& path, int object);
// Stores the object's wall lines under the path, creating missing folders and replacing a
// profile of the same path.
ZEV_API int KVR_DB_AddProject(int db, const std::string& path, int object);
// Replaces a stored profile; -1 when the path is missing.
ZEV_API int KVR_DB_SetProject(int db, const std::string& path, int object);
ZEV_API int KVR_DB_DeleteProject(int db, const std::string& path);
ZEV_API int KVR_DB_MakeFolder(int db, const std::string& folder);

// Cross-section objects.
ZEV_API int KVR_PRO_Create();
// Empties the object and sets its kind: 0 thin-walled, 1 solid.
ZEV_API int KVR_PRO_Init(int object, int flag);
ZEV_API int KVR_PRO_Delete(int object);
ZEV_API int KVR_PRO_GetType(int object);
ZEV_API int KVR_PRO_Calculate(int object);
ZEV_API int KVR_PRO_Move(int object, double dy, double dz);
// With no buffer only the count; otherwise at most *count points. -1 on failure.
ZEV_API int KVR_PRO_GetDrawingPoints(int object, KVRdefDrawPt* buffer, int* count);
ZEV_API int KVR_PRO_GetResultGqs(int object, Gqs* record);
ZEV_API int KVR_PRO_GetResultSqs(int object, Sqs* record);
ZEV_API int KVR_PRO_GetnTqs(int object);
ZEV_API int KVR_PRO_GetnTqe(int object, int set);
ZEV_API int KVR_PRO_GetResultTqe(int object, int set, int plate, Tqe* record);
ZEV_API int KVR_PRO_GetResultTqs(int object, int set, Tqs* record);
ZEV_API int KVR_PRO_GetnWLine(int object);
ZEV_API int KVR_PRO_GetWLine(int object, int index, KVRWLine* record);
ZEV_API int KVR_PRO_AddWLine(int object, KVRWLine record);
ZEV_API int KVR_PRO_SetWLine(int object, int index, KVRWLine record);
ZEV_API int KVR_PRO_GetWLineGroup(int object, int index, KVRWLineGroup* group);
ZEV_API int KVR_PRO_SetWLineGroup(int object, int first, int last, const KVRWLineGroup* group);
ZEV_API int KVR_PRO_GetWLineParam(int object, int index, int* param);
ZEV_API int KVR_PRO_SetWLineParam(int object, int first, int last, int param);

// The graphic options of a database (its editor's settings): a 64-byte block, zero until
// set, saved with the database. -1 for an unknown handle or no block.
inline constexpr int kKvrGraphicOptionsSize = 64;
ZEV_API int KVR_DB_GetGraphicOptions(int db, void* block);
ZEV_API int KVR_DB_SetGraphicOptions(int db, const void* block);

// Extension entry 2: the value block (the Tqs layout) of a calculated object; 0 on failure.
ZEV_API int KVREXT_Entry2(int object, Tqs* block);

// --- What a user answers: the profile choice and the library's two dialogs ---------------
// Each goes to a handler a test installs (recorded in the user interface's event log as a
// modal run of that caption); without one it is cancelled / reports no change.

struct KvrProjectDialogRequest {
    int db = -1;
    std::vector<std::string> members;  // the paths of the database's profiles, depth first
    std::string name;                  // the name the caller passed in
};
// The path of the chosen profile, or nothing for cancel.
using KvrProjectDialogHandler = std::function<std::optional<std::string>(const KvrProjectDialogRequest&)>;
ZEV_API KvrProjectDialogHandler SetKvrProjectDialogHandler(KvrProjectDialogHandler handler);
// The profile choice: 0 or more when a profile was chosen; it is loaded into the object and
// its name (the last part of its path) written to `name`. -1 when cancelled, or for an
// unknown database or object.
ZEV_API int KVR_DB_ProjectDialog(int db, int object, int flags, std::string& name, int reserved);

struct KvrSectionDialogRequest {
    int db = -1;             // the database whose profile the dialog edits
    std::string name;        // the profile's name in it
    std::uint32_t mask = 0;  // what may be edited
    int resultsExist = 0;    // the model holds results the edit makes stale
    int pass1 = 0, pass2 = 0;
};
// Non-zero when the user changed the section (the handler changes the database itself).
using KvrSectionDialogHandler = std::function<int(const KvrSectionDialogRequest&)>;
ZEV_API KvrSectionDialogHandler SetKvrSectionDialogHandler(KvrSectionDialogHandler handler);
// Extension entry 18: the section dialog.
ZEV_API int KVREXT_Entry18(int db, const std::string& name, std::uint32_t mask, int resultsExist, int pass1,
                           int pass2);

struct KvrValueDialogRequest {
    double values[8] = {};
    int resultsExist = 0;
    int pass1 = 0, pass2 = 0;
};
// Non-zero when the user changed the values, which it then writes into the request.
using KvrValueDialogHandler = std::function<int(KvrValueDialogRequest&)>;
ZEV_API KvrValueDialogHandler SetKvrValueDialogHandler(KvrValueDialogHandler handler);
// Extension entry 20: the value dialog on eight section values; they change only when the
// answer is non-zero.
ZEV_API int KVREXT_Entry20(double values[8], int resultsExist, int pass1, int pass2);

// Extension entry 21: the classification code of a calculated object, 200 + 10 Ptyp + 6 for a
// section with fillet or corner radii, + 7 for one without (206/207 I sections, 217 other
// open, 227 solid rectangles, 236/237 closed thin-walled, 247 other solids); 0 for an empty
// or unknown object. Writes the principal axis angle (rad) where `angle` points.
ZEV_API int KVREXT_Entry21(int object, double* angle);

// Extension entry 23: the profiles of a model's section in the database: a name that is a
// profile at the top of the database gives one (count 1, `start`); "START|END" of two such
// names gives a tapered section (count 2, `start` and `end`). The ints and values are the
// section's own record fields, carried for sections defined otherwise; count 0 when the
// database holds no such profile (or is not open). The handles are new objects the caller
// deletes.
ZEV_API int KVREXT_Entry23(int db, const std::string& name, int i16, int i56, int i60, const double values[8],
                           int* start, int* end);

// Extension entry 24: a new object between two of the same wall-line layout (kinds equal,
// line for line), every coordinate, thickness and radius interpolated at the ratio (0 the
// start, 1 the end, clamped); -1 when the layouts differ, a handle is unknown or the ratio
// is not a number.
ZEV_API int KVREXT_Entry24(int start, int end, double ratio);
