// Small material databases for the handler's tests, written into the temporary
// installation and user folders before a handler opens them.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "framework/materials/mate_handler.h"
#include "platform/ui/message_box.h"
#include "platform/zvdom/zvdom.h"
#include "tests/support/zev_folders.h"

// Adds a level element ("Kategorie", "Norm", …) with a name and, unless -1000, a priority.
inline ZVHANDLE AddLevel(ZVHANDLE parent, const char* element, const std::string& name,
                         int priority = -1000) {
    const ZVHANDLE e = ZVDOM_AddChildElement(parent, element);
    ZVDOM_SetString(e, "Name", name);
    if (priority != -1000) ZVDOM_SetInt(e, "Prioritaet", priority);
    return e;
}

inline ZVHANDLE AddProperty(ZVHANDLE parent, const std::string& shortName, const std::string& value,
                            const std::string& formula = "") {
    const ZVHANDLE p = ZVDOM_AddChildElement(parent, "Eigenschaft");
    ZVDOM_SetString(p, "Kurzname", shortName);
    ZVDOM_SetString(p, "Wert01", value);
    ZVDOM_SetString(p, "Formel", formula);
    ZVDOM_SetString(p, "Name", shortName);
    ZVDOM_SetString(p, "Einheit", "");
    return p;
}

// A database under construction; Save writes it and closes the document.
class MaterialDoc {
public:
    explicit MaterialDoc(std::string path) : m_path(std::move(path)), m_doc(ZVDOM_CreateDoc(m_path)) {}
    ~MaterialDoc() { ZVDOM_CloseDoc(m_doc); }
    ZVHANDLE root() const { return ZVDOM_GetRootElement(m_doc); }
    // The norm element of the path, created where missing (priority 0 for new levels).
    ZVHANDLE Norm(const std::string& c, const std::string& s, const std::string& n) const {
        ZVHANDLE ce = ZVDOM_FindFirstChildWithAttr(root(), "Name", c);
        if (!ce) ce = AddLevel(root(), "Kategorie", c, 0);
        ZVHANDLE se = ZVDOM_FindFirstChildWithAttr(ce, "Name", s);
        if (!se) se = AddLevel(ce, "Unterkategorie", s, 0);
        ZVHANDLE ne = ZVDOM_FindFirstChildWithAttr(se, "Name", n);
        if (!ne) ne = AddLevel(se, "Norm", n, 0);
        return ne;
    }
    void Save() const { ASSERT_TRUE(ZVDOM_SaveDocAs(m_doc, m_path)); }

private:
    std::string m_path;
    ZVHANDLE m_doc;
};

// Scripted answers of message boxes, with the texts shown.
class ScriptedBoxes {
public:
    explicit ScriptedBoxes(int answer = IDOK) : m_answer(answer) {
        m_previous = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
            texts.push_back(r.text);
            return (r.type & MB_TYPEMASK) == MB_YESNO ? m_answer : IDOK;
        });
    }
    ~ScriptedBoxes() { SetMessageBoxHandler(std::move(m_previous)); }
    std::vector<std::string> texts;

private:
    int m_answer;
    MessageBoxHandler m_previous;
};
