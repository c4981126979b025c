/*
 * Checks the binary form in which geometry objects are written to and read from streams. The form
 * is bare data, little-endian doubles with a 32-bit count before polygon vertices, and it carries
 * no type tag, so the reader must already know the class. Small helpers turn an object into a byte
 * string and back, and most checks compare such strings exactly. The later tests feed in cut,
 * damaged or unseekable input, where a failed read must leave its target untouched. Objects
 * written one after another must also read back in the same order.
 */
#include <cstdint>
#include <cstring>
#include <functional>
#include <sstream>
#include <streambuf>
#include <string>

#include <gtest/gtest.h>

#include "framework/geometry/gx_globals.h"
#include "framework/geometry/gx_kreisbogen.h"
#include "framework/geometry/gx_polygon.h"
#include "framework/geometry/gx_vieleck.h"
#include "tests/framework/geometry/geometry_expect.h"

namespace {

// A failed write is reported as a test failure, but the bytes written so far are still returned.
std::string Bytes(const CGXGeoObjekt& o) {
    std::ostringstream out;
    EXPECT_TRUE(o.Write(out));
    return out.str();
}

std::string Bytes(const CGXMatrix& m) {
    std::ostringstream out;
    EXPECT_TRUE(m.Write(out));
    return out.str();
}

// Gives each read a fresh stream. The result says only whether the read succeeded, not whether
// bytes were left over.
template <typename T>
BOOL ReadFrom(T& o, const std::string& bytes) {
    std::istringstream in(bytes);
    return o.Read(in);
}

// A stream that cannot tell its length, like a pipe.
class ForwardOnlyBuffer : public std::streambuf {
public:
    // The base class's seek functions report failure by default, which is what hides the length.
    // The read pointers must refer to data_, not to the parameter, because the string has been
    // moved and has to live as long as the buffer.
    explicit ForwardOnlyBuffer(std::string data) : data_(std::move(data)) {
        setg(data_.data(), data_.data(), data_.data() + data_.size());
    }

private:
    std::string data_;
};

// Shifting the bit pattern gives the low byte first on any host. For 1.5, which is
// 0x3FF8000000000000, the result is six zero bytes, then F8 and 3F.
std::string LittleEndianDouble(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    std::string s;
    for (int i = 0; i < 8; ++i) s.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    return s;
}

// The cast to unsigned makes the shifts work on the plain bit pattern, so -1 becomes four FF
// bytes.
std::string LittleEndianInt(std::int32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
    return s;
}

TEST(GXRawForm, PointBytesAreLittleEndianDoublesInMemberOrder) {
    const std::string bytes = Bytes(CGXPunkt(1.5, -2, 1e300));
    EXPECT_EQ(bytes, LittleEndianDouble(1.5) + LittleEndianDouble(-2) + LittleEndianDouble(1e300));
    EXPECT_EQ(Bytes(CGXDPunkt(1, 2, 3, 4)).size(), 32u);
    EXPECT_EQ(Bytes(CGXVektor(1, 2, 3)), Bytes(CGXPunkt(1, 2, 3)));
    // A line is stored as a point and a direction, not as two end points: (5, 7, 9) - (1, 2, 3) =
    // (4, 5, 6).
    EXPECT_EQ(Bytes(CGXGerade(CGXPunkt(1, 2, 3), CGXPunkt(5, 7, 9))),
              Bytes(CGXPunkt(1, 2, 3)) + Bytes(CGXPunkt(4, 5, 6)));
    EXPECT_EQ(Bytes(CGXGeoObjekt()), "");
}

TEST(GXRawForm, SizesOfEveryClass) {
    const CGXEbene plane(CGXPunkt(1, 2, 3), CGXVektor(1, 0, 0), CGXVektor(0, 1, 1));
    CGXPolygon polygon(plane);
    polygon.m_Points = {{0, 0, 0, 0.5}, {1, 0, 0, 0}, {1, 1, 0, 0}};
    struct Case {
        const char* name;
        std::size_t size;
        std::string bytes;
    };
    // The sizes add up from 8-byte doubles: a plane is a point and two vectors, 9 * 8 = 72, and an
    // arc adds three numbers for 96. The arc polygon has its plane, a 4-byte count and three
    // 32-byte vertices, 172 in all.
    const Case cases[] = {
        {"point", 24, Bytes(CGXPunkt(1, 2, 3))},
        {"dpoint", 32, Bytes(CGXDPunkt(1, 2, 3, 4))},
        {"vector", 24, Bytes(CGXVektor(1, 2, 3))},
        {"line", 48, Bytes(CGXGerade(CGXPunkt(1, 2, 3), CGXPunkt(4, 5, 6)))},
        {"matrix", 128, Bytes(CGXMatrix())},
        {"plane", 72, Bytes(plane)},
        {"polygon area (plane only)", 72,
         Bytes(CGXVieleck(plane, std::vector<CGXPunkt>{{1, 2, 3}, {2, 2, 3}, {1, 3, 4}}))},
        {"arc", 96, Bytes(CGXKreisbogen(plane, 2.0, 1.0, 0.5))},
        {"arc polygon", 72 + 4 + 3 * 32, Bytes(polygon)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.bytes.size(), c.size) << c.name;
}

TEST(GXRawForm, RoundTripsOfEveryClass) {
    CGXDPunkt d;
    ASSERT_TRUE(ReadFrom(d, Bytes(CGXDPunkt(1, -2, 3, 0.25))));
    EXPECT_TRUE(d == CGXDPunkt(1, -2, 3, 0.25));
    EXPECT_EQ(d.m_nType, GX_DPUNKT);

    CGXVektor v;
    ASSERT_TRUE(ReadFrom(v, Bytes(CGXPunkt(7, 8, 9))));  // a reader must know what it reads
    EXPECT_POINT_NEAR(v, 7, 8, 9);
    EXPECT_EQ(v.m_nType, GX_VEKTOR);

    CGXGerade g;
    ASSERT_TRUE(ReadFrom(g, Bytes(CGXGerade(CGXPunkt(1, 2, 3), CGXPunkt(4, 6, 8)))));
    EXPECT_POINT_NEAR(g.m_Point, 1, 2, 3);
    EXPECT_POINT_NEAR(g.m_Direction, 3, 4, 5);

    CGXMatrix m;
    m.Rotate(0.3, -0.2, 1.1);
    m.Translate(4, 5, 6);
    CGXMatrix m2;
    ASSERT_TRUE(ReadFrom(m2, Bytes(m)));
    // Comparing the bytes demands that every double comes back exactly, which a tolerance would
    // not.
    EXPECT_EQ(Bytes(m2), Bytes(m));

    // The axes are deliberately not of unit length, so that a rebuilt frame which forgot to scale
    // them would show.
    const CGXEbene plane(CGXPunkt(1, 2, 3), CGXVektor(0, 2, 0), CGXVektor(0, 0, 3));
    CGXEbene e;
    ASSERT_TRUE(ReadFrom(e, Bytes(plane)));
    EXPECT_EQ(Bytes(e), Bytes(plane));
    CGXPunkt l;
    // The offset from the origin is (0, 2, 0). It measures 2 along the first axis, although that
    // axis is itself 2 long, so local coordinates are true lengths.
    ASSERT_TRUE(e.GlobalToLocal(CGXPunkt(1, 4, 3), l));  // the frame is rebuilt
    EXPECT_POINT_NEAR(l, 2, 0, 0);

    const CGXKreisbogen arc(plane, 2.0, 1.0, 0.5);
    CGXKreisbogen k;
    ASSERT_TRUE(ReadFrom(k, Bytes(arc)));
    EXPECT_EQ(Bytes(k), Bytes(arc));
    EXPECT_POINT_NEAR(k.PointAt(0.25), arc.PointAt(0.25).m_x, arc.PointAt(0.25).m_y, arc.PointAt(0.25).m_z);

    CGXPolygon polygon(plane);
    polygon.m_Points = {{0, 0, 0, 0.5}, {1, 0, 0, -1}, {1, 1, 0, 0}};
    CGXPolygon p;
    ASSERT_TRUE(ReadFrom(p, Bytes(polygon)));
    EXPECT_EQ(Bytes(p), Bytes(polygon));
    ASSERT_EQ(p.m_Points.size(), 3u);
    EXPECT_DOUBLE_EQ(p.m_Points[1].m_dValue, -1.0);
    EXPECT_FALSE(p.IsDegenerate());

    CGXPolygon empty(plane);
    // p still holds three vertices here. A count of 0 is valid and must clear them.
    ASSERT_TRUE(ReadFrom(p, Bytes(empty)));
    EXPECT_TRUE(p.m_Points.empty());
}

TEST(GXRawForm, PolygonAreaReadsOnlyItsPlane) {
    const CGXEbene plane(0, CGXPunkt(0, 0, 1));
    CGXVieleck v(plane, std::vector<CGXPunkt>{{0, 0, 1}, {1, 0, 1}, {0, 1, 1}});
    CGXVieleck w = v;
    // Only the plane moves, to z = 5. After such a read the corners are still those the object had
    // before, so whoever needs matching corners has to set them separately.
    ASSERT_TRUE(ReadFrom(w, Bytes(CGXEbene(0, CGXPunkt(0, 0, 5)))));
    EXPECT_POINT_NEAR(w.m_Origin, 0, 0, 5);
    EXPECT_EQ(w.m_Coords, v.m_Coords);  // the corners are not stored
    EXPECT_EQ(w.m_bValid, 1);
}

// Every truncation of a valid form fails and leaves the object as it was.
TEST(GXRawForm, TruncatedInputLeavesObjectsUnchanged) {
    const CGXEbene plane(CGXPunkt(1, 2, 3), CGXVektor(1, 0, 0), CGXVektor(0, 1, 1));
    CGXPolygon polygon(plane);
    polygon.m_Points = {{0, 0, 0, 0.5}, {1, 0, 0, 0}};
    CGXMatrix matrix;
    matrix.SetTranslation(1, 2, 3);

    // The targets start with values that differ from the data to be read, so even a partly applied
    // read changes their bytes.
    CGXPunkt point(9, 9, 9);
    CGXDPunkt dpoint(9, 9, 9, 9);
    CGXGerade line(CGXPunkt(9, 9, 9), CGXPunkt(8, 8, 8));
    CGXMatrix readMatrix;
    CGXEbene readPlane(0, CGXPunkt(9, 9, 9));
    CGXKreisbogen arc(g_PlaneXY, 9.0, 0.0, 0.0);
    CGXPolygon readPolygon(2, CGXPunkt(9, 9, 9));
    readPolygon.m_Points = {{9, 9, 9, 9}};

    // The reader and the state function capture the objects above by reference, so both see the
    // same target through all the lengths tried.
    struct Case {
        const char* name;
        std::string full;
        std::function<BOOL(const std::string&)> read;
        std::function<std::string()> state;
    };
    const Case cases[] = {
        {"point", Bytes(CGXPunkt(1, 2, 3)), [&](const std::string& s) { return ReadFrom(point, s); },
         [&] { return Bytes(point); }},
        {"dpoint", Bytes(CGXDPunkt(1, 2, 3, 4)), [&](const std::string& s) { return ReadFrom(dpoint, s); },
         [&] { return Bytes(dpoint); }},
        {"line", Bytes(CGXGerade(CGXPunkt(1, 2, 3), CGXPunkt(4, 5, 6))),
         [&](const std::string& s) { return ReadFrom(line, s); }, [&] { return Bytes(line); }},
        {"matrix", Bytes(matrix), [&](const std::string& s) { return ReadFrom(readMatrix, s); },
         [&] { return Bytes(readMatrix); }},
        {"plane", Bytes(plane), [&](const std::string& s) { return ReadFrom(readPlane, s); },
         [&] { return Bytes(readPlane); }},
        {"arc", Bytes(CGXKreisbogen(plane, 2.0, 1.0, 0.5)),
         [&](const std::string& s) { return ReadFrom(arc, s); }, [&] { return Bytes(arc); }},
        {"arc polygon", Bytes(polygon), [&](const std::string& s) { return ReadFrom(readPolygon, s); },
         [&] { return Bytes(readPolygon); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = c.state();
        // Tries every proper prefix, from no bytes to one byte short. For the arc polygon that is
        // 140 lengths, with cuts inside the plane, the count and each vertex.
        for (std::size_t len = 0; len < c.full.size(); ++len) {
            EXPECT_FALSE(c.read(c.full.substr(0, len))) << len;
            // Stops at the first change, since every later length would otherwise repeat the same
            // failure.
            ASSERT_EQ(c.state(), before) << len;
        }
        // The complete form is read last because it overwrites the target. It also shows that the
        // refusals came from the missing bytes and not from the form itself.
        EXPECT_TRUE(c.read(c.full));
        EXPECT_EQ(c.state(), c.full);
    }
}

TEST(GXRawForm, FailedStreamIsRefused) {
    std::istringstream in(Bytes(CGXPunkt(1, 2, 3)));
    // The data is complete, so only the stream's state can be the reason for the refusal.
    in.setstate(std::ios::badbit);
    CGXPunkt p(5, 5, 5);
    EXPECT_FALSE(p.Read(in));
    EXPECT_POINT_NEAR(p, 5, 5, 5);
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    EXPECT_FALSE(p.Write(out));
}

TEST(GXRawForm, VertexCountIsValidatedBeforeAllocation) {
    const std::string plane = Bytes(CGXEbene(0, CGXPunkt(0, 0, 0)));
    const std::string vertex = Bytes(CGXDPunkt(1, 2, 0, 0));
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The second case promises 64 bytes of vertices and holds 32. The third would need about 68
    // GB, so the count must not be used to reserve memory before it is checked.
    const Case cases[] = {
        {"negative count", plane + LittleEndianInt(-1)},
        {"count beyond the data", plane + LittleEndianInt(2) + vertex},
        {"huge count", plane + LittleEndianInt(0x7FFFFFFF) + vertex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CGXPolygon p(2, CGXPunkt(3, 3, 3));
        p.m_Points = {{7, 7, 7, 7}};
        const std::string before = Bytes(p);
        EXPECT_FALSE(ReadFrom(p, c.bytes));
        EXPECT_EQ(Bytes(p), before);
        // The same through a stream that cannot tell its length.
        ForwardOnlyBuffer buffer(c.bytes);
        std::istream in(&buffer);
        // Here the count cannot be compared with a remaining length, so the read has to notice the
        // shortage when the data runs out. The polygon must still be as it was before either
        // attempt.
        EXPECT_FALSE(p.Read(in));
        EXPECT_EQ(Bytes(p), before);
    }
    // An unknown length alone is no reason to refuse: a count of 1 followed by one full vertex
    // must load.
    ForwardOnlyBuffer buffer(plane + LittleEndianInt(1) + vertex);
    std::istream in(&buffer);
    CGXPolygon p;
    ASSERT_TRUE(p.Read(in));
    ASSERT_EQ(p.m_Points.size(), 1u);
    EXPECT_POINT_NEAR(p.m_Points[0], 1, 2, 0);
}

TEST(GXRawForm, ReadsOneObjectAfterAnother) {
    std::stringstream s;
    CGXPunkt(1, 2, 3).Write(s);
    CGXGerade(CGXPunkt(0, 0, 0), CGXPunkt(1, 1, 1)).Write(s);
    CGXPunkt p;
    CGXGerade g;
    // The stream holds 24 bytes and then 48. Each read must take exactly its own bytes, or the
    // next object would start at the wrong place.
    ASSERT_TRUE(p.Read(s));
    ASSERT_TRUE(g.Read(s));
    EXPECT_POINT_NEAR(p, 1, 2, 3);
    EXPECT_POINT_NEAR(g.m_Direction, 1, 1, 1);
    EXPECT_FALSE(p.Read(s));  // at the end
}

}  // namespace
