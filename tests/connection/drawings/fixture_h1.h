// A hanger position built in code for the drawing tests: the shipped material database in
// a temporary installation, the position's input (members, straps, cross plate, weld, rod,
// fastener group), one load case and a result with the utilisations of every verification.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "connection/design/verbind.h"
#include "framework/materials/mate_handler.h"
#include "platform/zvdom/zvdom.h"
#include "tests/support/build_paths.h"
#include "tests/support/zev_folders.h"

class HangerPosition : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy_file(SourcePath("data/material.dat"), folders.install() + "/material.dat");
        theMateHandler.OpenStandardDb(FALSE);
        theMateHandler.OpenUserDb(FALSE);
        theMateHandler.OpenStandardDb(TRUE);
        theMateHandler.OpenUserDb(TRUE);
        doc = ZVDOM_CreateDoc("root");
        root = ZVDOM_GetRootElement(doc);
        ZVDOM_SetString(root, "progname", "ZARN");
        ZVDOM_SetString(root, "modulename", "H1");
        input = ZVDOM_AddChildElement(root, "input");
        result = ZVDOM_AddChildElement(root, "result");
        ZVDOM_SetInt(input, "Norm", 2);
        anschluss = ZVDOM_AddChildElement(input, "anschluss");
        ZVDOM_SetInt(anschluss, "Bohrung", 1);
        ZVDOM_SetInt(anschluss, "Querholz", 0);
        ZVDOM_SetString(anschluss, "Bolzen", "M 20");
        Member("balken_0", 16, 24);
        Member("balken_1", 14, 20);
        Member("balken_2", 12, 10);
        Plate("blech_0", 150, 15, 570);
        Plate("blech_1", 150, 30, 320);
        const ZVHANDLE naht = ZVDOM_AddChildElement(input, "naht");
        ZVDOM_SetDouble(naht, "al", 100);
        ZVDOM_SetDouble(naht, "aw", 5);
        const ZVHANDLE group = ZVDOM_AddChildElement(input, CVerbind::GetGroupElementName(10));
        ZVDOM_SetInt(group, "Version", 1);
        ZVDOM_SetInt(group, "AnzF", 2);
        ZVDOM_SetInt(group, "AnzS", 1);
        ZVDOM_SetDouble(group, "arp", 8);
        ZVDOM_SetDouble(group, "aup", 6);
        ZVDOM_SetDouble(group, "aus", 4);
        ZVDOM_SetDouble(group, "ars", 5);
        ZVDOM_SetInt(input, "Anzahl", 1);
        load = ZVDOM_AddChildElement(input, "lasten_0");
        ZVDOM_SetDouble(load, "Nb", 12.5);
        ZVDOM_SetDouble(load, "Qz", 8);
        ZVDOM_SetDouble(load, "My", 3);
        ZVDOM_SetDouble(load, "Ab", 40);
        ZVDOM_SetInt(result, "maxLF", 1);
        for (int k = 1; k <= 17; ++k) ZVDOM_SetInt(result, "mass" + std::to_string(k), 1);
        lf1 = ZVDOM_AddChildElement(result, "LF_1");
        const char* keys[] = {"relSigma0", "relSchub0", "relSigma2",     "relSchub2",     "relSigma3",
                              "relSchub3", "relSigma4", "relSigmaQuer0", "relSigmaQuer1", "relSigmaQuer2",
                              "relSigma5", "relSigma1", "relN_Verb",     "rel_N_Blz",     "relSchub4"};
        double v = 0.1;
        for (const char* key : keys) {
            ZVDOM_SetDouble(lf1, key, v);
            v += 0.05;
        }
    }
    void TearDown() override {
        ZVDOM_CloseDoc(doc);
        theMateHandler.OpenStandardDb(FALSE);
        theMateHandler.OpenUserDb(FALSE);
    }
    ZVHANDLE Member(const char* name, double b, double h) {
        const ZVHANDLE m = ZVDOM_AddChildElement(input, name);
        ZVDOM_SetDouble(m, "b", b);
        ZVDOM_SetDouble(m, "h", h);
        ZVDOM_SetString(m, "Mat", "C24");
        return m;
    }
    ZVHANDLE Plate(const char* name, double b, double t, double l) {
        const ZVHANDLE p = ZVDOM_AddChildElement(input, name);
        ZVDOM_SetDouble(p, "b", b);
        ZVDOM_SetDouble(p, "h", t);
        ZVDOM_SetDouble(p, "l", l);
        ZVDOM_SetString(p, "Mat", "S235");
        return p;
    }
    ZVHANDLE Child(const char* name) const { return ZVDOM_FindFirstChild(input, name); }

    ZevFolders folders;
    ZVHANDLE doc = 0, root = 0, input = 0, result = 0, anschluss = 0, load = 0, lf1 = 0;
};
