#pragma once

#include <QLocale>

class QCoreApplication;

namespace velmoran {

// Puts the program's translation for the locale's languages into the application, and Qt's own
// translation for the same language with it (the message boxes' buttons, the text boxes'
// context menus). English, the language the program is written in, needs none. Returns whether
// a translation of the program was found.
bool InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());

}  // namespace velmoran
