#include "modules/kesbran/pemo_import/new_position.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>

#include "framework/system/position_folder.h"
#include "modules/kesbran/type_base/basis.h"
#include "platform/lingvar/lingvar.h"
#include "platform/rtfx/rtfx.h"
#include "platform/ui/message_box.h"
#include "platform/win/files.h"
#include "platform/win/position_lock.h"
#include "platform/zvdom/zvdom.h"

namespace {

std::string Tr(const std::string& text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "zarnpemoopen", text);
}

bool FileExists(const std::string& path) {
    const std::string resolved = ResolveExistingPath(path);
    std::string content;
    return ReadWholeFile(resolved, content);
}

// A template is usable when it is a connection position of its own family.
bool IsTemplateOf(ZVHANDLE document, int family) {
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    return root != 0 && ZVDOM_GetString(root, "progname") == "ZARN" &&
           ZVDOM_GetString(root, "modulename") == "H" + std::to_string(family);
}

}  // namespace

std::string PemoCommonFolder() {
    char buffer[260] = {};
    // an unanswered query leaves the buffer empty: no template is found then
    RtfQuery("Common", buffer, sizeof buffer);
    std::string folder(buffer);
    std::replace(folder.begin(), folder.end(), '\\', '/');
    return folder;
}

std::string PemoTemplatePath(const std::string& folder, int family) {
    return folder + "vorlagen/ZV-ZARN_H" + std::to_string(family) + " Vorbelegung.zvx";
}

std::string PemoNewPositionPath(const std::string& position, int node) {
    return position + "_ZARN_KN" + std::to_string(node) + ".zvx";
}

double PemoModuleVersion(const std::string& folder, int family) {
    const ZVHANDLE document = ZVDOM_OpenDoc(folder + "pi/ZARN_H" + std::to_string(family) + ".pi");
    if (document == 0) return 0.0;
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    const double version = root != 0 ? ZVDOM_GetDoubleWithDefault(root, "progVersion", 0.0) : 0.0;
    ZVDOM_CloseDoc(document);
    return version;
}

namespace {

// The family's template, opened and checked; 0 and the reason otherwise.
ZVHANDLE OpenTemplate(int family, std::string& error) {
    const std::string templatePath = PemoTemplatePath(PemoCommonFolder(), family);
    const ZVHANDLE document = ZVDOM_OpenDoc(templatePath);
    if (document == 0) {
        error = Tr("Die Vorlage ") + templatePath + Tr(" fehlt oder ist keine lesbare Position.");
        return 0;
    }
    if (!IsTemplateOf(document, family)) {
        ZVDOM_CloseDoc(document);
        error = Tr("Die Vorlage ") + templatePath + Tr(" ist keine Position von ZV-ZARN/H") +
                std::to_string(family) + ".";
        return 0;
    }
    return document;
}

// The new position as a read of it gives it back: what the read derives from the input
// taken over (rows centred across the member, predrilling, strengths by member size) is
// stored so, and the load combinations follow the type's records as a save writes them, so
// that the position's first save shows only the user's own edits.
void WrittenAsRead(CBasis& object, ZVHANDLE document) {
    object.ReadData(document, ZVDOM_GetDouble(ZVDOM_GetRootElement(document), "version"));
    object.WriteData(document);
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input");
    const ZVHANDLE combinations = ZVDOM_FindFirstChild(input, "lastUeberlagerung");
    if (combinations == 0) return;
    ZVDOM_CloneElementTree(combinations, ZVDOM_AddChildElement(input, "lastUeberlagerung"));
    ZVDOM_DeleteElement(combinations);
}

}  // namespace

std::string ReadPemoTemplate(CBasis& object, int family) {
    std::string error;
    const ZVHANDLE document = OpenTemplate(family, error);
    if (document == 0) return error;
    object.SetOwner(nullptr, nullptr);
    object.ReadData(document, ZVDOM_GetDouble(ZVDOM_GetRootElement(document), "version"));
    ZVDOM_CloseDoc(document);
    return {};
}

SNewPosition WritePemoNewPosition(CBasis& object, int family, const std::string& position, int node,
                                  double version) {
    SNewPosition out;
    out.file = PemoNewPositionPath(position, node);
    // The rule of every file a position writes beside itself: a name that leads out of the
    // model's folder, also through a link, is refused whatever the user would answer.
    std::string problem;
    const std::string beside = PathFolderPart(position).empty() ? "./" + position : position;
    // the name beside the model: a model named with its folder ("sub/Halle.pem") has it once
    SNameLook checked;
    const std::string target = FileInPositionFolder(beside, PathNamePart(out.file), &problem, &checked);
    if (target.empty()) {
        out.error = Tr("Die Verbindungsposition wird nicht geschrieben: ") + problem;
        return out;
    }
    // One run per position: the new position is checked and written under its lock.
    const std::unique_ptr<CPositionLock> lock = CPositionLock::Take(target, problem);
    if (!lock) {
        out.error = Tr("Die Verbindungsposition wird nicht geschrieben: ") + problem;
        return out;
    }
    const ZVHANDLE document = OpenTemplate(family, out.error);
    if (document == 0) return out;
    // nobody there to answer: the default is no, so that nothing is replaced unasked
    if (FileExists(target) &&
        AfxMessageBox(Tr("Die Datei ") + out.file + Tr(" existiert bereits. Soll sie ersetzt werden?"),
                      MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        ZVDOM_CloseDoc(document);
        out.error = Tr("Die Datei ") + out.file + Tr(" existiert bereits und wurde nicht ersetzt.");
        return out;
    }
    // the object belongs to no position here: no annotation texts of another position
    object.SetOwner(nullptr, nullptr);
    object.WriteData(document);
    // without a readable descriptor the template keeps its own version: a version of 0 would
    // make the reader take the new file for one of the oldest layouts
    if (version > 0.0) ZVDOM_SetDouble(ZVDOM_GetRootElement(document), "version", version);
    WrittenAsRead(object, document);
    // the first annotation names the model and node the input came from; the document prints it
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input");
    if (input != 0)
        ZVDOM_SetString(input, "annotation_0",
                        Tr("Eingabe übernommen aus dem Stabwerksmodell ") +
                            position.substr(position.find_last_of("/\\") + 1) + Tr(", Knoten ") +
                            std::to_string(node) + ".");
    // only over what the check found at the name: a link or file put there since is kept
    if (!ZVDOM_SaveDocAsReplacing(document, target, checked)) {
        out.error =
            Tr("Die Datei ") + out.file +
            (errno == EEXIST ? ": " + Tr(kChangedSinceChecked) : Tr(" konnte nicht geschrieben werden."));
    } else {
        out.written = true;
    }
    ZVDOM_CloseDoc(document);
    return out;
}
