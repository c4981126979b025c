#include "connection/pemo/pemo_context.h"

#include <unistd.h>

#include "connection/pemo/pemo_select.h"
#include "platform/kvr/kvr.h"
#include "platform/lingvar/lingvar.h"
#include "platform/rtfx/rtfx.h"

SPemoContext& PemoContext() {
    static SPemoContext context;
    return context;
}

void PemoResetContext() {
    SPemoContext& context = PemoContext();
    sel_close();
    if (context.reader.fd >= 0) ::close(context.reader.fd);
    context.reader = SPemoReader{};
    if (context.positionDb >= 0) KVR_DB_Close(context.positionDb);
    if (context.globalDb >= 0) KVR_DB_Close(context.globalDb);
    if (context.chosenGlobalDb >= 0) KVR_DB_Close(context.chosenGlobalDb);
    for (const int handle : context.profileHandles) KVR_PRO_Delete(handle);
    context.profileHandles.clear();
    context.positionDb = -1;
    context.globalDb = -1;
    context.chosenGlobalDb = -1;
    context.chapters.clear();
    context.spareBlocks.clear();
    context.koll.clear();
    context.fileVersion = 0.0;
    context.progress.sink = nullptr;
    context.progress.cancel = false;
    context.progress.lastPercent = 0;
}

void RtfMessageRaw(const std::string& text) {
    RtfMessage(text.c_str());
}

std::string PemoTranslate(const std::string& text) {
    return LGV_Translate("ZEV Eingabe", "pemo_i", "dbs_pemo", text);
}

void PemoUserMessage(const std::string& text) {
    RtfMessageRaw(PemoTranslate(text));
}
