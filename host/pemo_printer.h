// Prints what a space-frame model file holds: its chapters as the file lists them, the
// control record's fields, and the nodes and members with their cross-sections and
// materials, as the model database loads them. Reading the file changes nothing.
#pragma once

#include <ostream>
#include <string>

// 0 printed; 2 the file could not be read or was refused: why goes to `err` (and the model
// database's own messages to the message output).
int PrintPemoModel(const std::string& path, std::ostream& out, std::ostream& err);

// Prints the twelve governing loads of each end of a member: for each of the six internal
// forces its maximum and minimum over the actions combined by the design code's rules
// (fundamental combination), chosen by value / k_mod of service class 1, with the
// combination and its load-duration class. 0 printed; 2 the file, the member or its
// results are missing (why goes to `err`).
int PrintPemoGoverning(const std::string& path, const std::string& member, std::ostream& out,
                       std::ostream& err);

// Prints, per node of the model in the node chapter's order, the titles of the connection
// types whose node checks accept it (the import dialog's module list in its all-types
// mode), or why the node is not offered. 0 printed; 2 the file could not be read.
int PrintPemoNodes(const std::string& path, std::ostream& out, std::ostream& err);
