#include "settings/OptionControls.h"

int ClicksPerEvent(const TOptionControls& options) {
    return options.rgCliquesPorVez.ItemIndex() < 0 ? 1 : options.rgCliquesPorVez.ItemIndex() + 1;
}

Language ChosenLanguage(const TOptionControls& options) {
    return options.rgIdioma.ItemIndex() == static_cast<int>(Language::English) ? Language::English
                                                                               : Language::Portuguese;
}
