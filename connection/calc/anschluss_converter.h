// The converter that writes a connection position of its own beside a position of another
// program (a roof detail, a column base, a member end of a frame) that asks for it: the
// connection type's template position filled with the source's members, loads and
// connection settings.
#pragma once

#include <memory>
#include <string>

#include "connection/calc/anschluss.h"
#include "platform/win/files.h"
#include "platform/win/position_lock.h"
#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

// The reading and writing of a connection position by the module library that opens it: the
// converter hands it every position it built before saving it, so that the file holds what a
// read of it derives (strengths by member size, centred rows, completed records) and its first
// save shows only the user's own edits.
class CConnectionPositionReader {
public:
    virtual void WriteAsRead(ZVHANDLE document) const = 0;

protected:
    ~CConnectionPositionReader() = default;
};

class CAnschlussConverter : public CAnschluss {
public:
    CAnschlussConverter();
    ~CAnschlussConverter();

    // TRUE when a builder saved a connection document; FALSE (nothing written) otherwise.
    BYTE Convert(ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result);
    // The module library's reading, given by whoever has one; without it (the domain's own
    // tests) a position is saved as built.
    const CConnectionPositionReader* m_reader = nullptr;

    // The builders: TRUE when the document was saved.
    BOOL ConvertRoof();
    BOOL ConvertHanger();
    BOOL ConvertLapJoint();
    BOOL ConvertSplicePlate();
    BOOL ConvertSlottedPlate();
    BOOL ConvertBeamSupport();
    BOOL ConvertGluedInRods();
    BOOL ConvertColumnBase();

    // The document a builder writes: opened from the template (or an existing output) and
    // its "input" element. A document still open when the target goes is closed unsaved.
    struct STarget {
        STarget() = default;
        ~STarget();
        STarget(const STarget&) = delete;
        STarget& operator=(const STarget&) = delete;
        // Closes the document without saving it.
        void Close();
        ZVHANDLE document = 0;
        ZVHANDLE root = 0;
        ZVHANDLE input = 0;
        // The output's lock, held from its check to its save, and what stood at its name then
        // (through a link, as the store saves): the save replaces only that, never a link or
        // another file put there meanwhile.
        std::unique_ptr<CPositionLock> lock;
        SNameLook stood;
    };
    // Takes the output's lock and looks at its name, before anything of it is read; false
    // (with a message) while another run has it.
    bool ClaimTarget(const std::string& file, STarget& target);
    // Steps shared by the builders: the template of the type opened, the version of the
    // type's module record, the header keys, the design code (with "Verfahren" 1 when
    // `method` is set) and the moisture list. False when a step fails; nothing stays open.
    bool OpenTemplate(const char* type, STarget& target, bool method = true);
    // The same steps on the document at `path` (a builder that extends its earlier output).
    bool OpenTarget(const std::string& path, const char* type, STarget& target, bool method = true);
    // The file a builder writes for `path`, a name it formed from the source's stem: found in
    // the source's folder as every file beside a position is (FileInPositionFolder); "" when
    // that rule refuses it, which a message says.
    std::string TargetFile(const std::string& path) const;
    // Saves the document as the target file of the path and closes it; false, with a
    // message, when it cannot be saved there.
    bool SaveTarget(STarget& target, const std::string& path);
    // The source document's file name without ".zvx".
    std::string SourceStem() const;
    // The entry of the moisture list at `Feuchte` (empty when outside the list).
    std::string MoistureText() const;
};
