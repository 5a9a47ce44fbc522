#include "configuracoes/CopyOptions.h"

#include "settings/OptionRows.h"

std::exception_ptr CopyOptionControls(const TOptionControls& from, TOptionControls& to) {
    const OptionControl entryBox = &TOptionControls::ckbIniciaWindows;
    std::exception_ptr entryFailure;
    for (const OptionRow& row : kOptionRows) {
        if (row.control != entryBox) {
            CopyOption(row, from, to);
            continue;
        }
        try {
            CopyOption(row, from, to);
        } catch (...) {
            entryFailure = std::current_exception();
        }
    }
    return entryFailure;
}
