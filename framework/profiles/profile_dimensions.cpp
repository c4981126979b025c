#include "framework/profiles/profile_dimensions.h"

#include <cmath>

#include "framework/helpers/numeric_helpers.h"
#include "framework/helpers/point_list_ops.h"
#include "framework/profiles/std_profile.h"

namespace {

// Catalogue lengths are centimetres.
constexpr double kMillimetresPerUnit = 10;

// TRUE when the catalogue holds a profile at these indexes (-1 stands for not found).
bool Held(int folder, int profile) {
    if (folder < 0 || profile < 0) return false;
    theStdProfile.EnsureLoaded();
    return theStdProfile.GetProfileData(folder, profile) != nullptr;
}

std::pair<int, int> Find(const std::string& folder, const std::string& profile) {
    int f = -1, p = -1;
    theStdProfile.FindProfile(folder, profile, f, p);
    return {f, p};
}

void Zero(std::initializer_list<double*> outputs) {
    for (double* o : outputs)
        if (o) *o = 0;
}

void Set(double* output, double value) {
    if (output) *output = value;
}

}  // namespace

void GetPlateDimensions(int folder, int profile, double* bo, double* bu, double* hs, double* to, double* tu,
                        double* ts, double* radius) {
    Zero({bo, bu, hs, to, tu, ts, radius});
    if (!Held(folder, profile)) return;
    if (theStdProfile.GetProfileType(folder, profile) != 0) {
        GetProfileExtentsAt(folder, profile, bu, hs, nullptr);
        return;
    }
    Sqs q{};
    std::vector<SBlechRadien> radii;
    theStdProfile.GetProfileValues(folder, profile, nullptr, &q, &radii);
    Set(bo, kMillimetresPerUnit * q.bo);
    Set(bu, kMillimetresPerUnit * q.bu);
    Set(hs, kMillimetresPerUnit * q.hs);
    Set(to, kMillimetresPerUnit * q.to);
    Set(tu, kMillimetresPerUnit * q.tu);
    Set(ts, kMillimetresPerUnit * q.ts);
    // A running mean over the plates' non-zero radii, plate by plate.
    bool any = false;
    double running = 0;
    for (const SBlechRadien& r : radii)
        for (double value : {r.r0, r.r1, r.r2, r.r3}) {
            if (value == 0) continue;
            running = any ? MidValue(running, value) : value;
            any = true;
        }
    Set(radius, kMillimetresPerUnit * running);
}

void GetPlateDimensionsByName(std::string folder, std::string profile, double* bo, double* bu, double* hs,
                              double* to, double* tu, double* ts, double* radius) {
    const auto [f, p] = Find(folder, profile);
    GetPlateDimensions(f, p, bo, bu, hs, to, tu, ts, radius);
}

void GetProfileSize(int folder, int profile, double* first, double* second, double* third) {
    Zero({first, second, third});
    if (!Held(folder, profile)) return;
    if (theStdProfile.GetProfileType(folder, profile) != 5) {
        GetProfileExtentsAt(folder, profile, second, first, nullptr);
        return;
    }
    Sqs q{};
    theStdProfile.GetProfileValues(folder, profile, nullptr, &q, nullptr);
    Set(first, kMillimetresPerUnit * q.bo);
    Set(third, kMillimetresPerUnit * q.ts);
    Set(second, kMillimetresPerUnit * q.hs + kMillimetresPerUnit * q.ts);
}

void GetProfileSizeByName(std::string folder, std::string profile, double* first, double* second,
                          double* third) {
    const auto [f, p] = Find(folder, profile);
    GetProfileSize(f, p, first, second, third);
}

void GetContourSize(int folder, int profile, double size[2]) {
    size[0] = size[1] = 0;
    XYVector points;
    GetContourXY(folder, profile, 0, 0, &points, 1000);
    // Millimetres once more times ten: tenths of a millimetre.
    size[0] = std::fabs(MinX(points) - MaxX(points)) * 10;
    size[1] = std::fabs(MinY(points) - MaxY(points)) * 10;
}

void GetContourSizeByName(std::string folder, std::string profile, double size[2]) {
    const auto [f, p] = Find(folder, profile);
    GetContourSize(f, p, size);
}

int GetProfileExtentsAt(int folder, int profile, double* width, double* height, double* tqsValue) {
    Zero({width, height, tqsValue});
    if (!Held(folder, profile)) return -1;
    XYVector points;
    GetContourXY(folder, profile, 0, 0, &points, 1000);
    Set(width, std::fabs(MinX(points) - MaxX(points)));
    Set(height, std::fabs(MinY(points) - MaxY(points)));
    if (tqsValue) {
        const int object = theStdProfile.CreateProfileObjectAt(folder, profile, -1);
        KVR_PRO_Calculate(object);
        Tqs t{};
        if (KVR_PRO_GetResultTqs(object, 0, &t) >= 0) *tqsValue = -kMillimetresPerUnit * t.zmin;
        theStdProfile.DeleteProfileObject(object);
    }
    return theStdProfile.GetProfileType(folder, profile);
}

int GetProfileExtents(std::string folder, std::string profile, double* width, double* height,
                      double* tqsValue) {
    const auto [f, p] = Find(folder, profile);
    return GetProfileExtentsAt(f, p, width, height, tqsValue);
}

double GetTqsValueAt(int folder, int profile) {
    double value = 0;
    GetProfileExtentsAt(folder, profile, nullptr, nullptr, &value);
    return value;
}

double GetTqsValue(std::string folder, std::string profile) {
    const auto [f, p] = Find(folder, profile);
    return GetTqsValueAt(f, p);
}

void GetContourXY(int folder, int profile, double dx, double dy, XYVector* out, int percent) {
    out->clear();
    if (!Held(folder, profile)) return;
    std::vector<double> y, z;
    theStdProfile.GetInterpolatedContour(folder, profile, &y, &z, 3);
    const double factor = percent * 0.01;
    for (size_t i = 0; i < y.size() && i < z.size(); ++i) out->push_back({y[i] * factor, z[i] * factor});
    MovePoints(*out, dx, dy);
}

void GetContourXYByName(std::string folder, std::string profile, double dx, double dy, XYVector* out,
                        int percent) {
    const auto [f, p] = Find(folder, profile);
    GetContourXY(f, p, dx, dy, out, percent);
}
