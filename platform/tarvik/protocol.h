// The two RTF protocols of a session: the partial and combination factors of the standard
// with the variables in use, and the combination rules with the formed (or edited) list.
// Plain RTF (font table, paragraphs, bold, tabs, \uN? for characters beyond ASCII) that
// the RTF library can insert into a calculation document.
#pragma once

#include <string>

#include "platform/tarvik/tarvik_session.h"

namespace tarvik {

std::string ProtocolRtf(const Session& session, bool factors, bool rules);

}  // namespace tarvik
