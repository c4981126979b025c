/*
 * Runs macro texts and commands against one lasting state and turns failures into a stored error.
 * LoadFile reads a file and passes it to AddText, which parses it, adds its procedures and globals
 * to the state and runs its module-level statements; Execute then evaluates single commands
 * against that state. Work runs inside Guarded, so callers learn of a failure from the last error.
 */
#include "platform/zvscript/script_session.h"

#include <filesystem>
#include <new>

#include "platform/win/files.h"
#include "platform/zvscript/script_machine.h"
#include "platform/zvscript/script_parser.h"

template <class Work>
void ScriptSession::Guarded(Work work) {
    // An empty message means success. LoadFile nests this through AddText: the inner call stores
    // its error and returns normally, so the outer one must not touch m_lastError afterwards.
    m_lastError = {};
    try {
        work();
    } catch (const ScriptError& error) {
        m_lastError = error;
    } catch (const std::bad_alloc&) {
        m_lastError = {"Nicht genügend Speicher", {}};
    } catch (...) {
        m_lastError = {"Interner Fehler des Makrointerpreters", {}};
    }
}

void ScriptSession::Clear() {
    m_state.Clear();
    m_lastError = {};
    m_stringResult.clear();
}

void ScriptSession::LoadFile(std::string_view path) {
    Guarded([&] {
        const std::string resolved = ResolveExistingPath(path);
        std::error_code ec;
        if (path.empty() || !std::filesystem::exists(resolved, ec)) return;  // no file, no macros
        const auto size = std::filesystem::file_size(resolved, ec);
        // file_size returns the largest possible value on failure, so ec is tested first;
        // otherwise an unreadable file would be reported as too large.
        if (!ec && size > kMaxScriptBytes) ThrowScriptError("Makrodatei zu groß", {});
        std::string text;
        if (ec || !ReadWholeFile(resolved, text))
            ThrowScriptError("Makrodatei kann nicht gelesen werden", {});
        AddText(text);
    });
}

void ScriptSession::AddText(std::string_view text) {
    Guarded([&] {
        if (text.size() > kMaxScriptBytes) ThrowScriptError("Makrotext zu groß", {});
        // A syntax error throws before the state is touched, so such a text adds nothing.
        const ScriptProgram program = ParseScript(text);
        // Procedures first: module-level code may call any procedure of its text.
        for (const std::shared_ptr<const Procedure>& procedure : program.procedures)
            m_state.AddProcedure(procedure);
        for (const Declaration& declaration : program.globals) m_state.Declare(declaration);
        ScriptMachine(m_state, m_limits).RunStatements(program.statements, program.optionExplicit);
    });
}

double ScriptSession::Execute(std::string_view command) {
    double result = 0;
    m_stringResult.clear();
    Guarded([&] {
        if (command.size() > kMaxScriptBytes) ThrowScriptError("Makrotext zu groß", {});
        const ExprPtr parsed = ParseCommand(command);
        const ScriptValue value = ScriptMachine(m_state, m_limits).RunCommand(*parsed);
        switch (value.type()) {
            case ScriptValue::Type::Empty:
                break;
            case ScriptValue::Type::Number:
            case ScriptValue::Type::Boolean:
                result = value.number();
                break;
            case ScriptValue::Type::Text: {
                m_stringResult = value.text();
                // A text that reads as a number sets both results; any other text leaves the
                // number at 0.
                const NumericText read = ReadNumericText(value.text());
                if (read.kind == NumericText::Kind::Number) result = read.value;
                break;
            }
        }
    });
    if (!m_lastError.message.empty()) {
        m_stringResult.clear();
        result = 0;
    }
    return result;
}
