#include "framework/profiles/idx_pro.h"

#include <algorithm>
#include <cmath>

#include "framework/profiles/profile_db_cache.h"
#include "framework/profiles/std_profile.h"
#include "platform/sekvat/sekvat.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"

namespace {

// The reference point may sit this far from the origin before the section is moved.
constexpr double kOriginTolerance = 0.01;

// The profile path of a folder and a name. The folder may be given with or without its
// leading backslash, so that a section saved under a folder loads back from it.
std::string ProfilePath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return "\\" + name;
    return (folder.front() == '\\' ? folder : "\\" + folder) + "\\" + name;
}

}  // namespace

CIdxPro::CIdxPro(const CIdxPro& source) {
    if (source.m_nHandle == -1) return;
    m_nHandle = KVR_PRO_Create();
    // The copy keeps the source's kind, so a solid section stays solid.
    KVR_PRO_Init(m_nHandle, KVR_PRO_GetType(source.m_nHandle) == 1 ? 1 : 0);
    const int lines = KVR_PRO_GetnWLine(source.m_nHandle);
    for (int i = 0; i < lines; ++i) {
        KVRWLine line{};
        KVR_PRO_GetWLine(source.m_nHandle, i, &line);
        KVR_PRO_AddWLine(m_nHandle, line);
        KVRWLineGroup group{};
        KVR_PRO_GetWLineGroup(source.m_nHandle, i, &group);
        KVR_PRO_SetWLineGroup(m_nHandle, i, i, &group);
        int param = 0;
        KVR_PRO_GetWLineParam(source.m_nHandle, i, &param);
        KVR_PRO_SetWLineParam(m_nHandle, i, i, param);
    }
    KVR_PRO_Calculate(m_nHandle);
    MoveToOrigin();
}

void CIdxPro::Create(BOOL bSolid) {
    m_nHandle = KVR_PRO_Create();
    KVR_PRO_Init(m_nHandle, bSolid ? 1 : 0);
}

void CIdxPro::Delete() {
    if (m_nHandle != -1) KVR_PRO_Delete(m_nHandle);
    m_nHandle = -1;
}

void CIdxPro::Attach(int handle) {
    m_nHandle = handle;
    MoveToOrigin();
}

void CIdxPro::MoveToOrigin() {
    Tqs block{};
    if (!KVREXT_Entry2(m_nHandle, &block)) return;
    if (std::fabs(block.yRef) > kOriginTolerance || std::fabs(block.zRef) > kOriginTolerance) {
        KVR_PRO_Move(m_nHandle, -block.yRef, -block.zRef);
        KVR_PRO_Calculate(m_nHandle);
    }
}

void CIdxPro::Recalculate() {
    if (m_nHandle == -1) return;
    KVR_PRO_Calculate(m_nHandle);
    MoveToOrigin();
}

bool CIdxPro::HasOnePlateSet() const {
    return KVR_PRO_GetnTqs(m_nHandle) == 1;
}

void CIdxPro::GetGqs(Gqs& gqs) {
    gqs = Gqs{};
    if (m_nHandle == -1) return;
    Recalculate();
    KVR_PRO_GetResultGqs(m_nHandle, &gqs);
}

void CIdxPro::GetSqs(Sqs& sqs) {
    sqs = Sqs{};
    sqs.Ptyp = -1;
    if (m_nHandle == -1) return;
    Recalculate();
    KVR_PRO_GetResultSqs(m_nHandle, &sqs);
}

int CIdxPro::GetPlateElementCount() {
    if (m_nHandle == -1) return 0;
    Recalculate();
    return HasOnePlateSet() ? KVR_PRO_GetnTqe(m_nHandle, 0) : 0;
}

void CIdxPro::GetPlateElements(std::vector<Tqe>& plates) {
    if (m_nHandle == -1) return;
    Recalculate();
    if (!HasOnePlateSet()) return;
    plates.assign(KVR_PRO_GetnTqe(m_nHandle, 0), Tqe{});
    for (size_t i = 0; i < plates.size(); ++i)
        KVR_PRO_GetResultTqe(m_nHandle, 0, static_cast<int>(i), &plates[i]);
}

void CIdxPro::GetTorsionValues(Tqs& tqs) {
    tqs = Tqs{};
    if (m_nHandle == -1) return;
    Recalculate();
    if (HasOnePlateSet()) KVR_PRO_GetResultTqs(m_nHandle, 0, &tqs);
}

void CIdxPro::GetContour(std::vector<double>& y, std::vector<double>& z, int n) {
    y.clear(), z.clear();
    if (m_nHandle == -1) return;
    Recalculate();
    int count = 0;
    if (KVR_PRO_GetDrawingPoints(m_nHandle, nullptr, &count) == -1) {
        AfxMessageBox("GetContour::GetDrawingPoints failed");
        return;
    }
    std::vector<KVRdefDrawPt> points(count);
    KVR_PRO_GetDrawingPoints(m_nHandle, points.data(), &count);
    std::vector<double> py, pz;
    std::vector<int> kinds;
    for (int i = 0; i < count; ++i) {
        py.push_back(points[i].x), pz.push_back(points[i].y), kinds.push_back(points[i].kind);
    }
    InterpolateContour(py, pz, kinds, n, &y, &z);
}

void CIdxPro::GetValuesText(std::string& text) {
    if (m_nHandle == -1) return;
    Gqs g{};
    GetGqs(g);
    text = Format("A=%.2lf Iy=%.2lf Iz=%.2lf It=%.2lf ym=%.2lf zm=%.2lf", g.A, g.Ayy, g.Azz, g.Ito + g.Itg,
                  g.ym, g.zm) +
           " phi=" + Format("%.2lf", g.phi);
}

void CIdxPro::Draw(int target, double scale) {
    if (m_nHandle != -1) Sekvat_DrawSection(m_nHandle, target, scale);
}

void CIdxPro::LoadFromDatabase(const std::string& file, const std::string& folder, const std::string& name) {
    if (m_nHandle == -1) Create(FALSE);
    const int db = theProfileDBCache.Open(file, 0);
    if (db < 0) return;
    KVR_DB_GetProject(db, ProfilePath(folder, name), m_nHandle);
    theProfileDBCache.Release(db);
}

BOOL CIdxPro::SaveToDatabase(const std::string& file, const std::string& folder, const std::string& name) {
    if (m_nHandle == -1) return FALSE;
    int db = theProfileDBCache.Open(file, 2);
    if (db < 0) db = theProfileDBCache.Open(file, 3);
    if (db < 0) {
        ReportProfileDatabaseNotOpened(file);
        return FALSE;
    }
    const std::string path = ProfilePath(folder, name);
    KVR_DB_DeleteProject(db, path);
    KVR_DB_AddProject(db, path, m_nHandle);
    KVR_DB_SetProject(db, path, m_nHandle);
    const bool saved = SaveProfileDatabase(db, file);
    theProfileDBCache.Release(db);
    return saved ? TRUE : FALSE;
}

void CIdxPro::WriteProfile(ZVHANDLE element, const std::string& databasePath, const std::string& folder,
                           const std::string& name) {
    if (m_nHandle == -1) return;
    Gqs g{};
    Sqs q{};
    GetSqs(q);
    GetGqs(g);
    std::vector<SBlechRadien> radii(std::max(0, KVR_PRO_GetnTqe(m_nHandle, 0)));
    for (size_t i = 0; i < radii.size(); ++i) {
        Tqe plate{};
        KVR_PRO_GetResultTqe(m_nHandle, 0, static_cast<int>(i), &plate);
        radii[i] = {plate.r0, plate.r1, plate.r2, plate.r3};
    }
    WriteProfileReference(element, name, databasePath, folder, g, q, radii);
}
