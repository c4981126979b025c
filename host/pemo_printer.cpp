#include "host/pemo_printer.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "connection/pemo/pemo_file.h"
#include "connection/pemo/pemo_loader.h"
#include "connection/pemo/pemo_node_checks.h"
#include "connection/pemo/pemo_records.h"
#include "connection/pemo/pemo_select.h"
#include "connection/pemo/pemo_store.h"
#include "platform/win/format.h"

namespace {

void PrintControl(std::ostream& out) {
    SPemoControl c;
    c.Load(1);
    out << "control record:\n";
    out << Format("  program version of the file  %.2f\n", dbs_file_version());
    out << Format("  system type                  %i\n", c.SystemType());
    out << Format("  degrees of freedom           %i (", c.DegreesOfFreedom());
    for (int k = 0; k < 6; ++k) out << (k ? " " : "") << c.FreedomFlag(k);
    out << ")\n";
    out << Format("  design code                  %i\n", c.DesignCode());
    out << Format("  spectrum code                %i\n", c.SpectrumCode());
    out << Format("  direction                    %g %g %g\n", c.Direction(0), c.Direction(1),
                  c.Direction(2));
    out << Format("  combination code             %i (%s)\n", c.CombinationCodeIndex(),
                  dbs_norm_name(c.CombinationCodeIndex()));
    out << Format("  result groups EVN1 / EVNB    %i / %i\n", c.LinearGroups(), c.NonlinearGroups());
}

void PrintNodes(std::ostream& out) {
    dbm_sort(kKnot, "pack");
    const int n = dbm_nrec(kKnot);
    out << Format("nodes: %i\n", n);
    if (n > 0) out << Format("  %8s %12s %12s %12s %8s\n", "node", "x", "y", "z", "support");
    for (int i = 1; i <= n; ++i) {
        SPemoKnot k;
        const int irec = dbm_sget(kKnot, i, k.bytes.data());
        if (!irec) continue;
        out << Format("  %8i %12.4f %12.4f %12.4f %8i\n", irec, k.X(), k.Y(), k.Z(), k.Support());
    }
}

std::string MaterialText(int number) {
    SPemoMate m;
    if (number <= 0 || !m.Load(number)) return Format("material %i (missing)", number);
    return Format("material %i \"%s\" (code %i, class %i)", number, m.Name().c_str(), m.Code(),
                  m.ServiceClass());
}

std::string SectionText(int number) {
    SPemoQuer q;
    if (number <= 0 || !q.Load(number)) return Format("cross-section %i (missing)", number);
    return Format("cross-section %i \"%s\" b = %g h = %g, %s", number, q.ProfileName().c_str(), q.Width(),
                  q.Depth(), MaterialText(q.Material()).c_str());
}

void PrintMembers(std::ostream& out) {
    dbm_sort(kDozo, "pack");
    const int n = dbm_nrec(kDozo);
    out << Format("members: %i\n", n);
    for (int i = 1; i <= n; ++i) {
        SPemoDozo d;
        const int irec = dbm_sget(kDozo, i, d.bytes.data());
        if (!irec) continue;
        out << Format("  member %i \"%s\": node %i to node %i\n", irec, d.Name().c_str(), d.StartNode(),
                      d.EndNode());
        for (int k = 0; k < d.UsableSectionCount(); ++k)
            out << Format("    %s\n", SectionText(d.Section(k)).c_str());
    }
}

// Whether the path names a file; why not goes to `err`.
bool IsFile(const std::string& path, std::ostream& err) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) {
        err << "zevhost: " << path << " does not exist\n";
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        err << "zevhost: " << path << " is not a file\n";
        return false;
    }
    return true;
}

constexpr const char* kForceNames[kPemoForces] = {"N", "Vy", "Vz", "Mx", "My", "Mz"};

void PrintGoverningEnd(int member, int end, std::ostream& out) {
    std::vector<int> numbers;
    std::vector<double> values;
    out << Format("member %i, %s:\n", member, end == 0 ? "start" : "end");
    if (!PemoMemberEndLoads(member, end, numbers, values)) {
        out << "  no load-case results\n";
        return;
    }
    const int n = static_cast<int>(numbers.size());
    double governing[kPemoForces];
    for (int selector = 0; selector < 2 * kPemoForces; ++selector) {
        int cls = 0;
        const int chosen =
            sel_governing(n, kPemoForces, selector, numbers.data(), values.data(), governing, 0.0, &cls);
        const int col = selector / 2;
        const char* sign = selector % 2 == 0 ? "max" : "min";
        if (chosen <= 0) {
            out << Format("  %s %-2s  none\n", sign, kForceNames[col]);
            continue;
        }
        out << Format("  %s %-2s %12.3f  class %i  k_mod %.2f  %s\n", sign, kForceNames[col], governing[col],
                      cls, sel_kmod(1, cls), sel_combination_text(chosen - 1).c_str());
    }
}

}  // namespace

int PrintPemoGoverning(const std::string& path, const std::string& member, std::ostream& out,
                       std::ostream& err) {
    char* endOfNumber = nullptr;
    const long number = std::strtol(member.c_str(), &endOfNumber, 10);
    if (member.empty() || *endOfNumber != '\0' || number < 1 || number > kPemoMaxRecordNumber) {
        err << "zevhost: \"" << member << "\" is no member number\n";
        return 2;
    }
    if (!IsFile(path, err)) return 2;
    if (dbs_load_position(path.c_str(), 0) < 0) {
        err << "zevhost: " << path << " was not loaded (the messages above say why)\n";
        return 2;
    }
    SPemoDozo d;
    if (!d.Load(static_cast<int>(number))) {
        err << "zevhost: " << path << " has no member " << number << "\n";
        return 2;
    }
    SPemoControl control;
    control.Load(1);
    // the fundamental combination, the first verification of every code
    sel_prepare(51, 1);
    sel_set_service_class(1);
    if (sel_mode() != 51) {
        err << "zevhost: " << path << " has no load case with an action to combine\n";
        return 2;
    }
    out << Format("governing loads of member %li: %s, %i combinations of the actions, service class 1\n",
                  number, dbs_norm_name(control.CombinationCodeIndex()), sel_combination_count());
    PrintGoverningEnd(static_cast<int>(number), 0, out);
    PrintGoverningEnd(static_cast<int>(number), 1, out);
    sel_close();
    return 0;
}

int PrintPemoModel(const std::string& path, std::ostream& out, std::ostream& err) {
    if (!IsFile(path, err)) return 2;
    std::vector<SPemoFileChapter> chapters;
    if (!PemoFileChapters(path, chapters)) {
        err << "zevhost: " << path << " is no model file that can be read (the messages above say why)\n";
        return 2;
    }
    out << "chapters:\n" << Format("  %-6s %8s %8s\n", "name", "version", "records");
    for (const SPemoFileChapter& c : chapters)
        out << Format("  %-6s %8i %8i\n", c.name.c_str(), c.version, c.records);
    if (dbs_load_position(path.c_str(), 0) < 0) {
        err << "zevhost: " << path << " was not loaded (the messages above say why)\n";
        return 2;
    }
    PrintControl(out);
    PrintNodes(out);
    PrintMembers(out);
    return 0;
}

int PrintPemoNodes(const std::string& path, std::ostream& out, std::ostream& err) {
    if (!IsFile(path, err)) return 2;
    if (dbs_load_position(path.c_str(), 0) < 0) {
        err << "zevhost: " << path << " was not loaded (the messages above say why)\n";
        return 2;
    }
    SPemoControl control;
    control.Load(1);
    CPemoNodeChecks checks;
    if (!PemoDesignCode(control.DesignCode(), checks.m_Settings.norm, checks.m_Settings.nad)) {
        out << Format("design code %i: the connections take nothing from a model of this code\n",
                      control.DesignCode());
        return 0;
    }
    static const char* const kNorms[] = {"DIN 1052", "DIN 1052 Neu", "EC5", "SIA 265:2003"};
    checks.Prepare();
    out << Format("connection types of the nodes (%s%s, system kind %i):\n", kNorms[checks.m_Settings.norm],
                  checks.m_Settings.nad == 1 ? " with national annex" : "", checks.SystemKind());
    checks.ClassifyEach([&out](int node, const SPemoNodeClass& result) {
        out << Format("  node %i:", node);
        if (!result.Offered()) out << " not offered: " << result.reason;
        for (std::size_t i = 0; i < result.codes.size(); ++i)
            out << (i ? "; " : " ") << PemoConnectionType(result.codes[i])->title;
        out << "\n";
    });
    return 0;
}
