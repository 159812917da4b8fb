#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace velmoran {

bool InstallTranslations(QCoreApplication& app, const QLocale& locale)
{
    // The translators live as long as the application, which owns them.
    auto* program = new QTranslator(&app);
    if (!program->load(locale, QStringLiteral("velmoran"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        delete program;
        return false;
    }
    app.installTranslator(program);

    // Qt's texts only where the program's own are translated too, so that a window never mixes
    // two languages. Missing, they leave Qt's texts in English.
    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale(program->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
    else
        delete qt;
    return true;
}

}  // namespace velmoran
