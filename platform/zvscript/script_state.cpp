/*
 * Keeps procedures and globals in two maps by key and has Declare write through Store, so the
 * running count of global text follows what the slots hold.
 */
#include "platform/zvscript/script_state.h"

void ScriptState::AddProcedure(std::shared_ptr<const Procedure> procedure) {
    const std::string key = procedure->key;
    m_procedures[key] = std::move(procedure);
}

void ScriptState::Declare(const Declaration& declaration) {
    Slot& slot = CreateGlobal(declaration.key);
    slot.isConst = false;
    Store(slot, declaration.value, {});
    slot.isConst = declaration.isConst;
}

void ScriptState::Clear() {
    m_procedures.clear();
    m_globals.clear();
    m_globalTextBytes = 0;
}

// The plain pointer lasts only until the procedure is replaced or cleared; a ProcedureRef shares
// ownership and outlives both.
const Procedure* ScriptState::FindProcedure(const std::string& key) const {
    const auto found = m_procedures.find(key);
    return found == m_procedures.end() ? nullptr : found->second.get();
}

std::shared_ptr<const Procedure> ScriptState::ProcedureRef(const std::string& key) const {
    const auto found = m_procedures.find(key);
    return found == m_procedures.end() ? nullptr : found->second;
}

Slot* ScriptState::FindGlobal(const std::string& key) {
    const auto found = m_globals.find(key);
    return found == m_globals.end() ? nullptr : &found->second;
}

Slot& ScriptState::CreateGlobal(const std::string& key) {
    Slot& slot = m_globals[key];
    slot.global = true;
    return slot;
}

void ScriptState::Store(Slot& slot, ScriptValue value, SourcePos pos) {
    Slot& target = slot.alias ? *slot.alias : slot;
    if (target.global) {
        // The old text is taken off first: with 16 MiB in use, replacing a 1 MiB text by another
        // keeps 15 and fits.
        const std::size_t kept = m_globalTextBytes - target.value.TextBytes();
        if (kept + value.TextBytes() > kMaxGlobalTextBytes)
            ThrowScriptError("Speichergrenze der Variablen überschritten", pos);
        // Counted before the move, which would leave value without a text to measure.
        m_globalTextBytes = kept + value.TextBytes();
    }
    target.value = std::move(value);
}
