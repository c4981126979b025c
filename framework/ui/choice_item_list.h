// The model behind a choice cell of an input grid or a combo box: the options the user sees
// and, for each, what the program stores (an identifier, a number or the text itself). It
// fills the cell or box and translates in both directions between the option the user
// picked and the stored value. An item may carry a dependent list, so that the choices of
// one cell can follow the choice made in another.
#pragma once

#include <string>
#include <vector>

#include "platform/win/win_types.h"

class CComboBox;
class CDouble;
class CZEVGridCtrl;

class CChoiceItemList {
public:
    // Each adds one item at the end; where an argument is missing the item's position
    // stands in for it.
    void Add(int option, int id, double value, const std::string& text);
    void Add(int id, double value, const std::string& text);
    void Add(int id, const std::string& text);
    void Add(double value, const std::string& text);
    void Add(const std::string& text);
    void AddStrings(const std::vector<std::string>& texts);

    int GetCount() const { return static_cast<int>(m_Texts.size()); }
    std::vector<int> GetOptions() const { return m_Options; }
    std::vector<int> GetIds() const { return m_Ids; }
    std::vector<double> GetValues() const { return m_Values; }
    std::vector<std::string> GetTexts() const { return m_Texts; }
    void GetTexts(std::vector<std::string>& texts) const { texts = m_Texts; }

    // The position of the first item with this option index, or -1.
    int FindOption(int option) const;
    // The option index of the first item with this id, number (compared exactly) or text
    // (case-sensitive); `def` when there is none.
    int OptionOfId(int id, int def) const;
    int OptionOfValue(double value, int def) const;
    int OptionOfText(const std::string& text, int def) const;
    // What the item with this option index stores; `def` when there is no such item.
    int IdOfOption(int option, int def) const;
    double ValueOfOption(int option, double def) const;
    std::string TextOfOption(int option, const std::string& def) const;
    int IdOfText(const std::string& text, int def) const;

    void Clear();
    // Removes the item with this id and renumbers the option indexes; an id that is not in
    // the list removes nothing. The new number of items.
    int Remove(int id);

    // Dependent lists, kept by the option index of the item with this id. Owned lists are
    // copied in and out; linked lists belong to the caller, and the answer is null where
    // none is linked.
    void SetSubList(int id, const CChoiceItemList& list);
    CChoiceItemList GetSubList(int id) const;
    void SetLinkedList(int id, CChoiceItemList* list);
    CChoiceItemList* GetLinkedList(int id) const;
    const std::vector<CChoiceItemList>& GetSubLists() const { return m_SubLists; }
    const std::vector<CChoiceItemList*>& GetLinkedLists() const { return m_LinkedLists; }

    // ---- Grid cells ----
    // Gives the cell the texts as its options and selects `option` when it is >= 0, or the
    // option of `text` when that is not empty (an unknown text leaves the cell empty).
    void FillCell(CZEVGridCtrl& grid, int row, int col, int option) const;
    void FillCell(CZEVGridCtrl& grid, int row, int col, const std::string& text) const;
    // Each reads the cell's option into the variable and tells whether it changed. A cell
    // that is disabled or in a negative row is not read.
    BOOL ReadCellId(CZEVGridCtrl& grid, int row, int col, int& id) const;
    BOOL ReadCellValue(CZEVGridCtrl& grid, int row, int col, double& value) const;
    BOOL ReadCellDouble(CZEVGridCtrl& grid, int row, int col, CDouble& value) const;
    BOOL ReadCellText(CZEVGridCtrl& grid, int row, int col, std::string& text) const;
    static BOOL ReadCellOption(CZEVGridCtrl& grid, int row, int col, int& option);
    // An enabled cell selects the option of the stored value (option 0 when it is unknown);
    // a disabled one shows `text` instead.
    void WriteCellById(CZEVGridCtrl& grid, int row, int col, int id, const std::string& text) const;
    void WriteCellByValue(CZEVGridCtrl& grid, int row, int col, double value, const std::string& text) const;
    void WriteCellByText(CZEVGridCtrl& grid, int row, int col, const std::string& itemText,
                         const std::string& text) const;
    static void WriteCellOption(CZEVGridCtrl& grid, int row, int col, int option, const std::string& text);

    // ---- Combo box ----
    // Replaces the box's entries by the texts and selects entry `sel` when it is >= 0.
    void FillComboBox(CComboBox* combo, int sel) const;

private:
    std::vector<int> m_Options;
    std::vector<int> m_Ids;
    std::vector<double> m_Values;
    std::vector<std::string> m_Texts;
    std::vector<CChoiceItemList*> m_LinkedLists;
    std::vector<CChoiceItemList> m_SubLists;
};
