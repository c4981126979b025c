/*
 * Turns message numbers into user-visible text for timber connection design, calls a calculation
 * routine in a named DLL, and derives the name of an .rtf document from a position name. Texts
 * start in a constant German table, go through translation where an entry asks for it, and are
 * then cached per object, so the first request does the work and later ones read the cache. The
 * DLL call takes its error texts from that same cache and fills in the routine and library names
 * before showing them. The placeholder filling and the file name derivation work on their
 * arguments alone and touch no object state.
 */
#include "connection/design/family_base.h"

#include "platform/ui/message_box.h"
#include "platform/win/loader.h"

namespace {

// One row of the message table. The rows are built at compile time by position, so the member
// order here must match the {text, flag} order of every row below. The message number is not
// stored: it is the row's index, and the trailing number comments only mirror it. The array size
// is kMessageCount, which has to equal the number of rows. A smaller value does not compile, and a
// larger one adds silent rows with a null text that cannot be turned into a string.
struct SMessage {
    // German wording, or a pattern that still needs values. Some rows carry placeholders: %s in 97
    // to 99, %i in 111, 227 and 228, %.2lf in 102, 103, 140 and 141. Type and order of these must
    // survive rewording and translation, because whoever fills them relies on position. Long texts
    // are split into adjacent literals that the language joins without a separator, so the blank
    // at the end of a part is needed: "DIN1052 " and "T1" give "DIN1052 T1".
    const char* text;
    // Chooses whether the text goes through FamilyText or is handed out exactly as stored. It is
    // false for 0, 121 to 126, 142 to 146, 202 and 203. Numbers 121 and 122 are full German
    // sentences, so they appear in German whatever the language setting is.
    bool translate;
};

// Users address an entry by its number: entries are never inserted or removed.
constexpr SMessage kMessages[kMessageCount] = {
    {"", false},                                                                              // 0
    {"Die hintere Versatztiefe ist im Vergleich zur vorderen Versatztiefe zu klein!", true},  // 1
    {"Für Zugverbindungen ist Nadelholz S7 nicht möglich, da keine Zugkräfte aufgenommen werden können.",
     true},                                                                                              // 2
    {"Es wurden keine Lasten eingegeben!", true},                                                        // 3
    {"Die Mindestdicke der Stahllasche nach DIN 1052 T2 4.3.2 / 4.3.3 ist zu beachten.", true},          // 4
    {"Die Breite der Stahllasche ist größer als die der Hängesäule!", true},                             // 5
    {"Der Zapfen des Nebenträgers liegt nicht auf dem Hauptträger auf!", true},                          // 6
    {"Die Vorholzlänge sollte wegen der Gefahr von Trockenrissen nicht kleiner als 20 cm sein!", true},  // 7
    {"Für die Berechnung werden von der eingegebenen Vorholzlänge nur 8 * tv angesetzt.", true},         // 8
    {"Die Abminderungen der zulässigen Spannungen werden bei Laubholz C nicht berücksichtigt (siehe DIN1052 "
     "T1 5.1.7).",
     true},                                             // 9
    {"Ungültige Anzahl an Verbindungsmitteln!", true},  // 10
    {"Bei einer Strebenneigung von weniger als 20° wird die Versatzlänge sehr groß. Bitte überprüfen Sie den "
     "Platzbedarf für diesen Anschluss.",
     true},  // 11
    {"Die Strebenneigung wurde größer als 75° gewählt. Überprüfen Sie, ob andere Anschlussarten sinnvoller "
     "sind.",
     true},                                                                // 12
    {"Die Strebenneigung muss mindestens 1° betragen!", true},             // 13
    {"Die Strebenneigung muss kleiner als 90° sein!", true},               // 14
    {"Die eingegebene Versatztiefe ist größer als die zulässige.", true},  // 15
    {"Es wurde kein Radius für den Dübelkreis eingegeben!", true},         // 16
    {"Bei Bolzen oder Passbolzen muss eine mindestens zweischnittige Verbindung vorhanden sein, wenn sie "
     "nicht gelenkig und zu maximal 50% ausgelastet ist!",
     true},                                                                                             // 17
    {"Der eingegebene Verbindungsmitteltyp ist für diesen Anschluss nicht möglich!", true},             // 18
    {"Die Druckplatte ist zu klein, um die Aufhängung konstruieren zu können!", true},                  // 19
    {"Die Breite des Querholzes darf nicht größer sein als die Tiefe der Hängesäule!", true},           // 20
    {"Die maximal zulässige Anzahl von Verbindungsmitteln in Faserrichtung ist überschritten.", true},  // 21
    {"Die Höhe des Bauteils ist zu gering, um die gewählte Anzahl von Verbindungsmitteln senkrecht zur Faser "
     "aufzunehmen!",
     true},  // 22
    {"Bei Schrauben mit einem Durchmesser kleiner als 10 mm müssen mindestens 4 Schrauben vorhanden sein "
     "(DIN 1052 T2 9.1)!",
     true},                                                                       // 23
    {"Es müssen mindestens 2 Verbindungsmittel vorhanden sein!", true},           // 24
    {"Es muss eine mindestens vierschnittige Verbindung vorhanden sein!", true},  // 25
    {"Bei Bolzen oder Passbolzen muss eine mindestens zweischnittige Verbindung vorhanden sein, wenn sie "
     "nicht gelenkig und zu maximal 50% ausgelastet ist!",
     true},                                                                 // 26
    {"Die Anzahl der Verbindungsmittel ist kleiner oder gleich 0.", true},  // 27
    {"Es fehlen Materialkennwerte in der Materialdatei!", true},            // 28
    {"Es wurden nicht alle Abmessungen eingegeben!", true},                 // 29
    {"Die Versatztiefe muss mindestens 1,5 cm betragen.", true},            // 30
    {"Die Neigung der Strebe 2 ist zu groß. Dadurch wird die rechnerische Druckfläche größer als der "
     "Strebenquerschnitt. Eine Berechnung ist in diesem Fall nicht möglich.",
     true},  // 31
    {"Die Neigung der Strebe 1 ist zu groß. Dadurch wird die rechnerische Druckfläche größer als der "
     "Strebenquerschnitt. Eine Berechnung ist in diesem Fall nicht möglich.",
     true},                                                         // 32
    {"Die Sparrenneigung muss zwischen 0° und 90° liegen.", true},  // 33
    {"Für die Strebe 1 wurde keine Druckkraft eingegeben.", true},  // 34
    {"Für die Strebe 2 wurde keine Druckkraft eingegeben.", true},  // 35
    {"Der Abstand der beiden Gruppen der Verbindungsmittel ist kleiner als der erforderliche Mindestabstand!",
     true},                                                                                           // 36
    {"Die Holzbreite ist zu gering, um die Mindesteinschraubtiefe der Schraube aufzunehmen!", true},  // 37
    {"Die Abmessungen des Stahlbleches entsprechen nicht den zu bevorzugenden Nennmaßen!", true},     // 38
    {"Das Schlitzblech schaut unten und/oder oben aus dem Holz heraus!", true},                       // 39
    {"Die gewählten Verbindungsmittel sind für das gewählte Material nicht zugelassen!", true},       // 40
    {"Zur Zulässigkeit der Verwendung von Bolzen siehe Norm.", true},                                 // 41
    {"Aufgrund der in frischem Laubholz enthaltenen Gerbsäure sollten bei dessen Verwendung alle Stahlteile "
     "in Edelstahl ausgeführt werden (Korrosion des Stahls).",
     true},                                                                                        // 42
    {"Die Breite des aufgehängten Balkens darf nicht größer sein als die der Hängesäule!", true},  // 43
    {"Die Mindestabmessungen der Hölzer für die gewählten Verbindungsmittel sind nicht eingehalten!",
     true},                                                                                   // 44
    {"Der Abstand der beiden Gruppen der Verbindungsmittel ist Null!", true},                 // 45
    {"Die Breite des Zapfens ist größer als die Balkenbreite!", true},                        // 46
    {"Die Höhe des Zapfens ist größer als die Höhe des Balkens!", true},                      // 47
    {"Die zur Berechnung verwendeten Formeln gelten nur für Nadelholz S10 und S13!", true},   // 48
    {"Es können keine obenliegenden und untenliegenden Zapfen berechnet werden!", true},      // 49
    {"Die zulässige Trägerhöhe ist überschritten.", true},                                    // 50
    {"Am Hauptträger darf der Überstand au nicht kleiner sein als der Überstand ao!", true},  // 51
    {"Das Verhältnis Höhe zu Breite muss zwischen 1.5 und 2.5 liegen!", true},                // 52
    {"Der untere Überstand au muss mindestens ein Drittel der Bauteilhöhe betragen!", true},  // 53
    {"Die Höhe des Zapfenloches darf maximal ein Drittel der Bauteilhöhe betragen!", true},   // 54
    {"Die Dicke der Schweißnaht liegt außerhalb der zulässigen Werte!", true},                // 55
    {"Ein Zapfen kann nur berechnet werden, wenn die Höhe des Zapfens mindestens ein Sechstel der "
     "Bauteilhöhe beträgt!",
     true},                                                                                       // 56
    {"Die Tiefe des Zapfens ist zu groß (siehe Konstruktionsregeln)!", true},                     // 57
    {"Die Höhe h1 muss bei mittigen Zapfen genau zwei Drittel der Bauteilhöhe betragen!", true},  // 58
    {"Die Tiefe des Zapfens sollte mindestens 4 cm und höchstens 6 cm betragen, bei mit Holznägeln "
     "gesicherten Zapfen 7cm!",
     true},                                 // 59
    {"Die Zapfenhöhe ist zu groß!", true},  // 60
    {"Bei dieser Variante sind konstruktive Maßnahmen zur Vermeidung einer Gelenkkette erforderlich.",
     true},  // 61
    {"Die eingegebene Höhe des eingeschnittenes Holz ist zu klein, um die Mindesttiefe des Versatzes "
     "aufzunehmen.",
     true},                                                                 // 62
    {"Bei Gerbergelenken sind nur positive Querkräfte zulässig.", true},    // 63
    {"Die Länge des Zapfens muss zwischen 1.5cm und 6cm betragen.", true},  // 64
    {"Der Nebenträger ist zu hoch.", true},                                 // 65
    {"Das Mass ho darf nicht kleiner sein als das Mass hu.", true},         // 66
    {"Der Zapfen ist zu lang.", true},                                      // 67
    {"Die Mindestholzdicke ist nicht eingehalten.", true},                  // 68
    {"zevrtfx.dll Version 4.08 oder höher erforderlich!", true},            // 69
    {"Die Einschnitttiefe der Pfette in den Sparren ist zu groß (es gelten die Randbedingungen für "
     "Versätze).",
     true},  // 70
    {"Die Einschnitttiefe der Knagge in den Sparren ist zu groß (es gelten die Randbedingungen für "
     "Versätze).",
     true},  // 71
    {"Zur Aufnahme der abhebenden Auflagerkräfte sind beim ausgeklinkten Auflager die Sparren zu verankern.",
     true},  // 72
    {"Zur Aufnahme der horizontalen Zugkräfte sind beim ausgeklinkten Auflager die Sparren zu verankern.",
     true},                                                                                           // 73
    {"Zur Aufnahme der abhebenden Auflagerkräfte sind die Sparren am Fußpunkt zu verankern.", true},  // 74
    {"Negative Werte sind bei den Abmessungen nicht zulässig.", true},                                // 75
    {"Die Summe der Einzelabstände der Verbindungsmittel ist größer als die Knaggenlänge.", true},    // 76
    {"Die Randabstände der Verbindungsmittel sind am Fußpunkt nicht eingehalten.", true},             // 77
    {"Der gewählte Verbindungsmitteltyp ist für KERTO nicht zugelassen.", true},                      // 78
    {"Die vorgeschriebene Mindestzahl an Verbindungsmitteln ist unterschritten.", true},              // 79
    {"Die Verbindungsmittel müssen vorgebohrt werden.", true},                                        // 80
    {"Die für die Verbindungsmittel erforderlichen Mindestdicken der Hölzer sind nicht eingehalten.",
     true},                                                                                     // 81
    {"Die Verbindungsmittel befinden sich nicht im Steg des Stahlprofils.", true},              // 82
    {"Der eingegebene Abstand ist kleiner oder gleich Null.", true},                            // 83
    {"Mehr als vier Dübel hintereinander sind zu vermeiden (SIA 265:2003 6.8.1.3).", true},     // 84
    {"Die Tafelbreite muss mindestens 1/3 der Tafelhöhe betragen.", true},                      // 85
    {"In der Nutzungsklasse 2 sind nur imprägnierte Gipskarton-Bauplatten zugelassen.", true},  // 86
    {"Beachten Sie bitte unbedingt die Hinweise zur Eingabe von eigenen Materialien.", true},   // 87
    {"Ansicht merken", true},                                                                   // 88
    {"Ansicht wieder herstellen", true},                                                        // 89
    {"Wandtafel", true},                                                                        // 90
    {"Für die Nutzungsklasse 3 sind Gipskarton-Bauplatten nicht zugelassen.", true},            // 91
    {"Aufgrund der gewählten Abmessungen und der verfügbaren Nagellängen\n ist eine Ausführung mit Nägeln "
     "nicht möglich!",
     true},                                                                                // 92
    {"Wechselnde Vorzeichen der Querkraft sind beim Gerbergelenk nicht zulässig.", true},  // 93
    {"Aufgrund der gewählten Abmessungen und der verfügbaren Schraubenlängen ist eine Ausführung mit "
     "Holzschrauben nicht möglich!",
     true},                                                                                     // 94
    {"Die Übertragung von Momenten mit nur einem Verbindungsmittel ist nicht möglich!", true},  // 95
    {"Aufgrund der gewählten Abmessungen und der verfügbaren Klammerlängen\n ist eine Ausführung mit "
     "Klammern nicht möglich!",
     true},                                                                 // 96
    {"Die Funktion '%s' in der dll '%s' wurde nicht gefunden!", true},      // 97
    {"Die dll '%s' wurde nicht gefunden!", true},                           // 98
    {"Die Funktion %s in der dll %s wird nicht korrekt ausgeführt", true},  // 99
    {"Die Berechnung der Rippendruckkräfte ist nicht möglich!", true},      // 100
    {"Netto-Querschnittwerte:\r\n", true},                                  // 101
    {"ef. An = %.2lf cm^2\r\n", true},                                      // 102
    {"ef. I = %.2lf cm^4 in Bezug auf den Teilquerschnitt 1\r\n", true},    // 103
    {"Übersicht Typen - bitte 2D-Grafik aktivieren!", true},                // 104
    {"Spannungen für M=1000kNm", true},                                     // 105
    {"Demo", true},                                                         // 106
    {"Spannungen", true},                                                   // 107
    {"Verfügbare Querschnittstypen", true},                                 // 108
    {"ü", true},                                                            // 109
    {"", true},                                                             // 110
    {"Lastfall %i: ", true},                                                // 111
    {"Ansicht", true},                                                      // 112
    {"Grundriss", true},                                                    // 113
    {"Die Nummerierung der Einwirkungen muss fortlaufend sein.", true},     // 114
    {"Querschnitt", true},                                                  // 115
    {"Aufgrund der Geometrie der Tafel sind für diese Verbindungsmittelart keine Durchmesser verfügbar.",
     true},                                                                                            // 116
    {"Der Winkel des Faseranschnitts ist nach DIN EN 1995-1-1/NA 6.4.2 auf 24° zu begrenzen.", true},  // 117
    {"Aufgrund der eingegebenen Geometrie sind für die Verbindungsmittel keine Durchmesser verfügbar.",
     true},  // 118
    {"Die Auswahl der Verbindungsmittel ist nicht mehr aktuell (vermutlich nach Änderung der Rippentiefe "
     "oder den Beplankungsdicken).",
     true},  // 119
    {"Bitte überprüfen Sie die Durchmesser der Verbindungsmittel. Deren Verfügbarkeit richtet sich nach der "
     "Rippentiefe und den Beplankungsdicken.",
     true},                                              // 120
    {"Kein Material für Massivwand definiert.", false},  // 121
    {"Die detaillierte Ausgabe des Eigengewichtes kann nicht erfolgen, da die Berücksichtigung des "
     "Eigengewichts in der Berechnung nicht aktiviert wurde.",
     false},            // 122
    {"XX-123", false},  // 123
    {"XX-124", false},  // 124
    {"XX-125", false},  // 125
    {"XX-126", false},  // 126
    {"Die Anzahl der Verbindungsmittel kann nicht im Kreis mit dem gewählten Radius untergebracht werden!",
     true},                                                                            // 127
    {"Der gewählte Radius kann in der Rahmenecke nicht untergebracht werden!", true},  // 128
    {"Stützenquerschnitt", true},                                                      // 129
    {"Riegelquerschnitt", true},                                                       // 130
    {"zarn/Zapfengeometrie.rtf", true},                                                // 131
    {"zarn/Zapfengeometrie_neu.rtf", true},                                            // 132
    {"Firstpunkt", true},                                                              // 133
    {"Kehlbalkenanschluss", true},                                                     // 134
    {"Ausklinkung", true},                                                             // 135
    {"Fußpunkt", true},                                                                // 136
    {"Kunstharzgebundene Spanplatten der technischen Klassen P5 und P7 sind in der Nutzungsklasse 3 nicht "
     "zulässig.",
     true},                                                                                          // 137
    {"Das gewählte Verbindungsmittel ist für Netzungsklasse 3 nicht zugelassen.", true},             // 138
    {"Das gewählte Verbindungsmittel muss wegen des gewählten Materials vorgebohrt werden.", true},  // 139
    {"ef. Iy = %.2lf cm^4 in Bezug auf den Teilquerschnitt 1\r\n", true},                            // 140
    {"ef. Iz = %.2lf cm^4 in Bezug auf den Teilquerschnitt 1\r\n", true},                            // 141
    {"XX-142", false},                                                                               // 142
    {"XX-143", false},                                                                               // 143
    {"XX-144", false},                                                                               // 144
    {"XX-145", false},                                                                               // 145
    {"XX-146", false},                                                                               // 146
    {"Holztafelwände (geschossweise)", true},                                                        // 147
    {"Es wurden keine Wände eingegeben!", true},                                                     // 148
    {"Es wurde nur eine Wand eingegeben. Bitte verwenden Sie für diesen Fall ZV-ZIDO/T1.", true},    // 149
    {"Es wurden nicht alle Abstände der Verbindungsmittel eingegeben!", true},                       // 150
    {"Die Zuordnung der Lasten zu den Lastfällen ist nicht vollständig!", true},                     // 151
    {"Es wurden keine Vertikallasten eingegeben!", true},                                            // 152
    {"Es wurden keine Horizontallasten eingegeben!", true},                                          // 153
    {"Bei Querkraftverbindungen sind für das liegende Blatt keine Stabdübel zulässig.", true},       // 154
    {"Gemäß der Zulassung für Fermacell ist eine höhere Sortierklasse für die Rippen erforderlich.",
     true},                                                                                   // 155
    {"Gemäß der Zulassung für Fermacell ist Laubholz für die Rippen nicht zulässig.", true},  // 156
    {"Die Verwendbarkeit der zweiten Beplankung ist entsprechend der Zulassung Fermacell zu prüfen.",
     true},                                                                        // 157
    {"Gemäß der Zulassung für Fermacell sind Schrauben nicht zugelassen.", true},  // 158
    {"Gemäß der Zulassung für Fermacell sind kleinere Abstände der Verbindungsmittel erforderlich.",
     true},                                                                                            // 159
    {"Gemäß der Zulassung für Fermacell sind größere Rippen erforderlich.", true},                     // 160
    {"Gemäß der Zulassung für Fermacell sind die maximalen Rippenabstände nicht eingehalten.", true},  // 161
    {"Kunstharzgebundene Spanplatten der technischen Klassen P4 und P6 sind in den Nutzungsklassen 2 und 3 "
     "nicht zulässig.",
     true},                                                                                        // 162
    {"Es wurde eine Wand mit der Länge 0 eingegeben.", true},                                      // 163
    {"Die Anzahl der Mittelrippen passt nicht zur Wandgeometrie und den Rippenabständen.", true},  // 164
    {"Gemäß der Zulassung für Fermacell sind die maximalen Rippenabstände am Tafelende nicht eingehalten.",
     true},                                                                 // 165
    {"Die vertikale Einzellast befindet sich außerhalb der Tafel.", true},  // 166
    {"Nach DIN 1052 13.3.1(13) dürfen Dübel bes. Bauart aus Aluminiunlegierung nur in den Nutzungsklassen 1 "
     "und 2 verwendet werden.",
     true},                                                                              // 167
    {"Zementgebundene Spanplatten sind in der Nutzungsklasse 3 nicht zulässig.", true},  // 168
    {"Die Aussteifung ist nur in eine Achsrichtung vorhanden.", true},                   // 169
    {"Aufgrund der Vielzahl der möglichen Verankerungen der Stirnplatte wird diese selber nicht "
     "nachgewiesen. Es erfolgt lediglich eine Berechnung der Schweißnaht.",
     true},  // 170
    {"Die für den vorhandenen Kraft-Faser-Winkel erforderlichen Abstände der Verbindungsmittel sind nicht "
     "eingehalten.",
     true},  // 171
    {"Die Mindestabmessungen der Hölzer für die gewählten Verbindungsmittel sind nicht eingehalten. Die "
     "zulässige Kraft je Verbindungsmittel wird abgemindert.",
     true},  // 172
    {"Die Bestimmungen der allgemeinen bauaufsichtlichen Zulassung für KERTO - Furnierschichtholz sind zu "
     "beachten und werden vom Programm nicht überprüft.",
     true},                                                     // 173
    {"Die Mindesteinklebelänge ist nicht eingehalten.", true},  // 174
    {"Bei nur einem Verbindungsmittel ist die Aufnahme eines Momentes um die x-Achse nicht möglich.",
     true},  // 175
    {"Bei nur einem Verbindungsmittel in y-Richtung ist die Aufnahme eines Momentes um die z-Achse nicht "
     "möglich.",
     true},  // 176
    {"Bei nur einem Verbindungsmittel in z-Richtung ist die Aufnahme eines Momentes um die y-Achse nicht "
     "möglich.",
     true},  // 177
    {"Der Abstand der Verbindungsmittel parallel zur Faser ist größer als die halbe Höhe des Holzes (DIN "
     "1052 11.1.5).",
     true},                                                                                           // 178
    {"Die Einklebelänge ist größer als die halbe Breite des Holzes.", true},                          // 179
    {"Die Einklebelänge ist größer als die halbe Höhe des Holzes.", true},                            // 180
    {"Die Mindesteinklebelänge ist größer als die halbe Breite des Holzes.", true},                   // 181
    {"Die Mindesteinklebelänge ist größer als die halbe Höhe des Holzes.", true},                     // 182
    {"Die Mindesteinklebelänge ist größer als die Breite der Lasche.", true},                         // 183
    {"Die Einklebelänge ist größer als die Breite der Lasche.", true},                                // 184
    {"Die Mindesteinklebelänge ist größer als die Breite des seitlich verbleibenden Holzes.", true},  // 185
    {"Die Einklebelänge ist größer als die Breite des seitlich verbleibenden Holzes.", true},         // 186
    {"Der untere Überstand au darf höchstens ein Drittel der Bauteilhöhe betragen!", true},           // 187
    {"Die Abstände der Verbindungsmittel untereinander sind am Fußpunkt nicht eingehalten.", true},   // 188
    {"Für den kleinsten möglichen Durchmesser sind die Mindestabstände nicht eingehalten.", true},    // 189
    {"Kapitel 'Lasten': Ein Lastfall wurde mehreren Einwirkungen zugeordnet!", true},                 // 190
    {"Mit einem Verbindungsmittel kann kein Biegemoment übertragen werden. Es entsteht eine kinematische "
     "Kette.",
     true},                                                                                       // 191
    {"Ungültiges Beplankungsmaterial.", true},                                                    // 192
    {"Gemäß der Zulassung für Fermacell ist die Nutzungsklasse 3 nicht zulässig.", true},         // 193
    {"Bitte beachten Sie die Hinweise zur Version 2011 SP3 in der Versionsbeschreibung.", true},  // 194
    {"Gemäß Zulassung ETA-07/0137 muss die Rohdichte des Holzes bei Verwendung der Sparrenpfettenanker "
     "mindestens 290 kg/m³ betragen.",
     true},  // 195
    {"Gemäß Zulassung ETA-07/0137 muss die Rohdichte des Holzes bei Verwendung der Sparrenpfettenanker "
     "kleiner als 460 kg/m³ sein.",
     true},                                                      // 196
    {"Keine Detailpunkte ausgewählt.", true},                    // 197
    {"Die Breite des Teilquerschnitts 1 ist zu gering.", true},  // 198
    {"Die Höhe des Teilquerschnitts 2 ist zu gering.", true},    // 199
    {"Versätze können keine planmäßigen Querkräfte übertragen. Die Übertragung ggf. in ZV-PEMO berechneter "
     "Querkräfte ist gesondert nachzuweisen.",
     true},  // 200
    {"Die erforderliche Mindestzahl an Verbindungsmitteln kann am Sparren nicht untergebracht werden.",
     true},                                                                                     // 201
    {"XX-202", false},                                                                          // 202
    {"XX-203", false},                                                                          // 203
    {"Kein ausgeklinktes Auflager mehr, da c/he > 1", true},                                    // 204
    {"Die maximale Anzahl an Nägeln bzw. Schrauben muss größer Null sein.", true},              // 205
    {"Die Höhe der Schwelle darf nicht größer sein als 40 cm.", true},                          // 206
    {"Der Anteil der ständigen Lasten an der Gesamtlast muss zwischen 0 und 1 liegen.", true},  // 207
    {"Beplankungen aus OSB/3 und OSB/4 sind in der Nutzungsklasse 3 nicht zugelassen.", true},  // 208
    {"Beplankungen aus OSB/2 sind nur in der Nutzungsklasse 1 zugelassen.", true},              // 209
    {"Aufgrund der Geometrie der Knagge können am Fußpunkt keine Verbindungsmittel untergebracht werden.",
     true},                                                           // 210
    {"Stahlformteil", true},                                          // 211
    {"Querpressung", true},                                           // 212
    {"Ausklinkung", true},                                            // 213
    {"Zapfen", true},                                                 // 214
    {"Stahlformteil", true},                                          // 215
    {"Maß 'c' muss größer sein als die halbe Auflagertiefe.", true},  // 216
    {"Maß 'he' muss kleiner sein als die Trägerhöhe.", true},         // 217
    {"Gemäß Zulassung der Stahlformteile darf die Rohdichte des Holzes mit maximal 460 kg/m³ angesetzt "
     "werden.",
     true},                                                                                 // 218
    {"Die Resthöhe des Balkens am ausgeklinkten Auflager ist 0.", true},                    // 219
    {"Die Mindestabstände der Verstärkungsmittel können nicht eingehalten werden.", true},  // 220
    {"Die Anzahl der Verstärkungsmitteln ist kleiner oder gleich 0.", true},                // 221
    {"Unverstärkte Ausklinkungen sind in der Nutzungsklasse 3 nicht zulässig.", true},      // 222
    {"he/h muss größer als 0.5 sein.", true},                                               // 223
    {"c muss kleiner als 0.4*h sein.", true},                                               // 224
    {"Es wurde kein Stützenfuß ausgewählt.", true},                                         // 225
    {"Die Stützenfüße sind für das gewählte Material nicht zugelassen.", true},             // 226
    {"Lastfall %i - Abhebende Kräfte sind für diesen Typ nicht zugelassen.", true},         // 227
    {"Lastfall %i - Druckkräfte sind für diesen Typ nicht zugelassen.", true},              // 228
    {"Bei der Bemessung auf Abstände müssen mehr als ein Verbindungsmittel je Gruppe vorhanden sein.",
     true},                                                                                            // 229
    {"c > he; es müssen besondere, vom Programm nicht unterstützte Nachweise geführt werden.", true},  // 230
    {"Die für einen Kreis notwendige Mindestanzahl der Verbindungsmittel kann nicht untergebracht werden.",
     true},  // 231
    {"Es können aufgrund der Mindestrandabstände keine Verbindungsmittel mit diesem Durchmesser "
     "untergebracht werden.",
     true},  // 232
};

}  // namespace

// Looks the number up in the object's cache and fills that slot from the table on the first
// request. The result is a reference into the cache, so it must not outlive this object; copy the
// string if it is needed longer. Placeholders are returned unfilled. Although the method is const
// it writes to m_messages, so two threads must not call it on the same object without their own
// synchronisation. Rows with equal wording, such as 17 and 26, still have separate slots.
const std::string& CFamilyBase::GetMessage(int number) const {
    // Static because the method returns a reference: a plain local string would be gone by the
    // time the caller reads it. All rejected numbers share this one object.
    static const std::string kNone;
    // Has to come before the cast and before both index accesses. A negative number would become a
    // huge unsigned index, and kMessageCount itself is already one past the last row. A bad number
    // therefore yields an empty string, with no exception and no message, and does not cause the
    // cache to be allocated.
    if (number < 0 || number >= kMessageCount) return kNone;
    // sized once: the references handed out stay valid
    if (m_messages.empty()) m_messages.resize(kMessageCount);
    // The range check above guarantees a value from 0 to kMessageCount - 1, so the conversion
    // cannot change it. The same index is used for cache and table, which is what keeps slot and
    // row in step.
    const auto index = static_cast<std::size_t>(number);
    // Taken by reference so that the assignment below lands in the cache; with a copy, the text
    // would be fetched again on every call and the returned reference would dangle. The optional
    // separates "not requested yet" from "requested, and the text is empty", which a plain string
    // could not do.
    std::optional<std::string>& message = m_messages[index];
    // Only a slot without a value is filled, so FamilyText runs at most once per number and object
    // as long as it succeeds. The wording is fixed from then on: a later change in what FamilyText
    // would return does not reach texts already cached here. If the translation throws, the slot
    // stays without a value and the next request tries again.
    if (!message)
        message = kMessages[index].translate ? FamilyText(kMessages[index].text) : kMessages[index].text;
    // The slot holds a value at this point, either from an earlier call or from the assignment
    // just above, so dereferencing the optional is valid.
    return *message;
}

// Replaces the first "%s" with first and the second one with second, in a single pass from left to
// right. For message 97 with "Calc" and "abc.dll" the result reads "Die Funktion 'Calc' in der dll
// 'abc.dll' wurde nicht gefunden!". Inserted text is not scanned again, so a "%s" inside an
// argument stays as it is. No other printf conversion is handled: %i and %.2lf come out literally,
// and the messages that contain them need a different formatter.
std::string CFamilyBase::FillMessage(const std::string& format, const std::string& first,
                                     const std::string& second) {
    // The result is built separately because format is often a reference to a cached message.
    // Replacing the placeholders in place would destroy the pattern for the next caller.
    std::string out;
    // Number of placeholders replaced so far. It decides which argument is next and ends the
    // replacing once it reaches 2.
    int filled = 0;
    // Walks the text byte by byte. A character stored in several bytes, as umlauts can be, is
    // copied one byte after the other and arrives unchanged.
    for (std::size_t i = 0; i < format.size(); ++i) {
        // All four conditions must hold, otherwise the character is ordinary text. A '%' at the
        // very end has no successor and is copied. The "50% ausgelastet" in message 17 is copied
        // too, since a blank follows the sign. There is no escape form: in "%%s" the first '%' is
        // kept and the remaining "%s" is replaced. A third "%s" stays literal because filled is 2
        // by then.
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' && filled < 2) {
            // The postfix increment compares the old count and then raises it. At the first
            // placeholder 0 == 0 selects first and leaves 1; at the second, 1 == 0 is false, so
            // second is appended and the count becomes 2.
            out += filled++ == 0 ? first : second;
            // Skips the 's', while the loop's own increment moves past it. In message 97 the first
            // '%' is at index 14: i becomes 15 here and 16 in the loop header, which is the
            // closing quote. Without this step the 's' would appear behind the inserted text.
            ++i;
        } else {
            // Reached for anything that is not a replaceable placeholder, including '%' signs that
            // belong to the wording.
            out += format[i];
        }
    }
    // Arguments without a matching placeholder are dropped without notice. Message 98 has a single
    // "%s", so only its first argument shows up, and a format with none is returned unchanged.
    return out;
}

// Loads the library, looks up the exported routine by name and calls it with document and flag
// passed through untouched. There are three failure cases, each with its own text: library not
// found (98), routine not found (97), routine threw (99). The method returns nothing and lets no
// exception from the routine through, so the caller cannot tell success from failure; only the
// user is informed, by a message box that blocks until it is closed.
void CFamilyBase::CallDllFunction(const std::string& library, const std::string& routine, ZVHANDLE document,
                                  BYTE flag) const {
    // A null handle means the library could not be loaded. It is not reported at once, because the
    // lines below sort out which of the two lookup failures applies.
    HMODULE module = LoadLibraryA(library);
    // The lookup is made only with a valid handle. As a result address is null in both failure
    // cases, and the later checks depend on that: a null address alone means there is nothing to
    // call, while a null module tells why.
    void* address = module ? GetProcAddress(module, routine) : nullptr;
    // Stays empty when both lookups succeed, which the check before the message box uses as
    // "nothing to report".
    std::string text;
    // The routine comes before the library because message 97 names the function first and the dll
    // second. A translation of it has to keep that order, since filling goes by position only.
    if (address == nullptr) text = FillMessage(GetMessage(97), routine, library);
    // Must stay after the check for the routine. With a missing library both conditions are true,
    // and this assignment overwrites the text about the routine, so the user sees the actual
    // cause. In reverse order a missing library would be reported as a missing function.
    if (module == nullptr) text = FillMessage(GetMessage(98), library);
    // Both checks write to the same string, so one failed call shows one box, even when library
    // and routine are both unavailable.
    if (!text.empty()) AfxMessageBox(text, MB_OK);
    // Covers the missing library as well, as its address is null too. It follows the message box
    // so that the user is told before the method gives up, and it keeps the call below from
    // jumping to a null address.
    if (address == nullptr) return;
    // Encloses just the foreign call, so message 99 is shown only for a routine that was found and
    // then failed while running.
    try {
        // The lookup returns a bare address without type information, so the compiler cannot check
        // this cast. The exported routine has to match HostCalcRoutine exactly in parameters and
        // calling convention; a mismatch is undefined behaviour and not an error that is reported
        // here. When HostCalcRoutine is changed, the routines called through it must change along
        // with it. Whatever the routine might return is ignored.
        reinterpret_cast<HostCalcRoutine>(address)(document, flag);
    } catch (...) {
        // Catches a C++ exception of whatever type and ends it here, after which the caller
        // carries on as after a normal call. The message names routine and library but not the
        // reason, because the exception object is not looked at. Changes the routine made to the
        // document before it threw are not undone.
        AfxMessageBox(FillMessage(GetMessage(99), routine, library), MB_OK);
    }
}

// Derives the .rtf name that belongs to a position name, by text handling only; no file is opened
// or checked. "Pos1.zvx" becomes "Pos1.rtf", "Pos1" becomes "Pos1.rtf", and "Pos1.rtf" is returned
// unchanged, so applying it to its own result does no harm. The comparison is case-sensitive:
// "Pos1.ZVX" is not recognised and becomes "Pos1.ZVX.rtf".
std::string CFamilyBase::DocumentFileOf(const std::string& position) {
    // Working copy, since position is a constant reference and the caller's name must stay as it
    // is.
    std::string name = position;
    // Searches from the end, so with several matches the last one counts: "a.zvx.zvx" turns into
    // "a.zvx.rtf".
    const std::size_t zvx = name.rfind(".zvx");
    // The check is required because replace throws std::out_of_range when given npos as its
    // position. The 4 is the length of ".zvx" including the dot and has to follow if that
    // extension changes.
    if (zvx != std::string::npos) name.replace(zvx, 4, ".rtf");
    // The length test must come first. For "ab", size() - 4 would wrap around to a huge unsigned
    // value and compare would throw; the short circuit avoids that and leads straight to
    // appending, giving "ab.rtf". A name whose ".zvx" ending was just replaced already passes this
    // test, so the extension is not added twice.
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".rtf") != 0) name += ".rtf";
    // At this point the name ends in ".rtf" on every path, either because it already did or
    // because it was appended. An empty position gives just ".rtf", so callers that need a real
    // file name have to rule that out beforehand.
    return name;
}
