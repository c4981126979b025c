// What a session keeps between calls: its procedures by folded name and its global
// variables and constants. The texts held in global variables are counted, so that no
// series of commands can make the session grow without bound.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/zvscript/script_tree.h"

inline constexpr std::size_t kMaxGlobalTextBytes = std::size_t{16} << 20;

// A variable: its value, or a parameter passed by reference standing for the caller's
// variable.
struct Slot {
    ScriptValue value;
    Slot* alias = nullptr;
    bool isConst = false;
    bool global = false;
};

class ScriptState {
public:
    // Later definitions replace earlier ones: a Dim gives Empty, a Const its value.
    void AddProcedure(std::shared_ptr<const Procedure> procedure);
    void Declare(const Declaration& declaration);
    void Clear();

    const Procedure* FindProcedure(const std::string& key) const;
    std::shared_ptr<const Procedure> ProcedureRef(const std::string& key) const;
    Slot* FindGlobal(const std::string& key);
    Slot& CreateGlobal(const std::string& key);
    // Stores into the variable (the caller's, for a reference), keeping the count of global
    // text within kMaxGlobalTextBytes.
    void Store(Slot& slot, ScriptValue value, SourcePos pos);

private:
    std::unordered_map<std::string, std::shared_ptr<const Procedure>> m_procedures;
    // Node-based: a reference to a variable stays valid while others are added.
    std::unordered_map<std::string, Slot> m_globals;
    std::size_t m_globalTextBytes = 0;
};
