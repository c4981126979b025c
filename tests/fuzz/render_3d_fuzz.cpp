// libFuzzer target: any 3D scene (bodies, faces, lines, texts and loads with any
// coordinates, NaN, infinities, huge and tiny numbers, degenerate faces, frames that
// flatten or mirror, counts far beyond what a picture holds) seen from any view renders
// into a PNG and an EMF without a crash, a hang or a picture that cannot be read back.
// The bytes are read as: one byte choosing the call, then its arguments (a number is a
// small whole number for a selector byte below 192, else the raw float that follows;
// counts are small, or now and then the raw int that follows).
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/vistrom/graph_error.h"
#include "platform/vistrom/plotarin_3d.h"
#include "tests/fuzz/fuzz_reader.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/font_cache_leaks.h"

namespace {

struct Reader : FuzzReader {
    float Num() {
        const std::uint8_t b = Raw<std::uint8_t>();
        return b < 192 ? static_cast<float>(b % 64) - 16.0f : Raw<float>();
    }
    int Count(int small) {
        const std::uint8_t b = Raw<std::uint8_t>();
        return b < 240 ? b % small : Raw<std::int32_t>();
    }
    std::vector<float> Nums(std::size_t count) {
        std::vector<float> v(count);
        for (float& f : v) f = Num();
        return v;
    }
    // Long arrays repeat what the input gives, so a huge count costs no input.
    std::vector<float> Repeated(std::size_t count) {
        std::vector<float> v = Nums(std::min<std::size_t>(count, 24));
        if (v.empty()) v.push_back(0.0f);
        std::vector<float> out(count);
        for (std::size_t i = 0; i < count; ++i) out[i] = v[i % v.size()] + static_cast<float>(i % 7);
        return out;
    }
};

// The picture file's bytes from `at`, as many as asked for (fewer when it is shorter).
std::string Bytes(const std::string& path, std::size_t at, std::size_t count) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return at < bytes.size() ? bytes.substr(at, count) : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& folder = FuzzScratch();
    Reader r{data, size};
    CPlotarin3D g(1 + r.Raw<std::uint8_t>(), 1 + r.Raw<std::uint8_t>());
    for (int step = 0; step < 64 && r.n > 0; ++step) {
        const std::uint8_t op = r.Raw<std::uint8_t>();
        const std::vector<float> v = r.Nums(12);
        switch (op % 18) {
            case 0: {
                // Long polylines cost a stroke per piece: enough of them reach the picture's
                // limit of pieces without making every run slow.
                const short n = static_cast<short>(std::clamp(r.Count(16), 0, 2000));
                g.DrawPolyline3D(n, r.Repeated(3 * static_cast<std::size_t>(n)).data());
                break;
            }
            case 1: {
                const short n = static_cast<short>(std::clamp(r.Count(12), 0, 30000));
                try {
                    g.DrawPolygon3D(n, r.Repeated(3 * static_cast<std::size_t>(n)).data(), TRUE);
                } catch (const CGraphError&) {
                }
                break;
            }
            case 2:
                g.DrawBox3D(v.data(), r.Raw<std::uint8_t>() & 1, r.Raw<std::uint8_t>() & 1);
                break;
            case 3: {
                const int n = std::clamp(r.Count(12), -1, CPlotarin3D::kMaxProfilePoints + 2);
                g.DefineProfile3D(n, r.Repeated(2 * static_cast<std::size_t>(std::max(n, 0))).data());
                break;
            }
            case 4:
                g.DrawExtrusion3D(v.data(), v.data() + 3, r.Count(6) - 3, r.Count(6) - 3, v[6]);
                break;
            case 5:
                g.SetAxes3D(v.data(), v.data() + 3, v.data() + 6, v.data() + 9, FALSE);
                break;
            case 6:
                g.DrawArrow3D(v.data(), v.data() + 3, v[6], v[7], r.Text(15));
                break;
            case 7:
                g.DrawLineLoad3D(v.data(), v.data() + 3, v.data() + 6, v[9], v[10], v[11], r.Count(8),
                                 r.Text(15), r.Text(15));
                break;
            case 8: {
                const int n = std::clamp(r.Count(10), -1, CPlotarin3D::kMaxAreaLoadPoints + 2);
                const std::size_t m = static_cast<std::size_t>(std::max(n, 0));
                g.DrawAreaLoad3D(n, r.Repeated(3 * m).data(), v.data(), v[3], r.Repeated(m).data(),
                                 r.Text(15));
                break;
            }
            case 9:
                g.SetStyle3D(r.Raw<std::uint32_t>(), FALSE, "Arial", r.Raw<short>(), v[0]);
                break;
            case 10:
                g.DrawText3D(v.data(), r.Text(15));
                break;
            case 11:
                g.DrawDimension3D(v.data(), v.data() + 3, v.data() + 6, v.data() + 9, r.Text(15));
                break;
            case 12:
                g.DrawDirectionArrow3D(v.data(), v.data() + 3, v.data() + 6, v[9], r.Raw<std::uint8_t>() & 1);
                break;
            case 13:
                g.DrawCylinder3D(v.data(), v.data() + 3, v[6], v[7]);
                break;
            case 14: {
                float view[CPlotarin3D::kViewBufferFloats] = {};
                std::copy(v.begin(), v.begin() + 6, view);
                g.SetView3D(view);
                break;
            }
            case 15:
                g.BeginScene3D(r.Raw<std::uint8_t>() & 1, r.Raw<std::uint8_t>() & 1, FALSE);
                break;
            case 16:
                g.ShowMessage3D(r.Raw<short>(), r.Text(15));
                break;
            default:
                g.SetWindowRect3D(0, 0, static_cast<short>(r.Count(300)), static_cast<short>(r.Count(300)));
                break;
        }
    }
    const std::string png = folder + "/view.png", emf = folder + "/view.emf";
    const bool small = g.GetClientWidth() <= 1024 && g.GetClientHeight() <= 1024;
    if (small && g.RenderPng(png)) FuzzCheck(Bytes(png, 1, 3) == "PNG");
    if (small && g.RenderEmf(emf)) FuzzCheck(Bytes(emf, 40, 4) == " EMF");
    return 0;
}
