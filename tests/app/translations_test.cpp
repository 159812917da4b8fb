// The loading of the translations, for locales other than the system's: the program's own and
// Qt's come together, for the first of the user's languages that the program speaks, or not at
// all.

#include <QCoreApplication>
#include <QtTest>

#include "translations.h"

namespace {

// A text of the program's and one of Qt's, as they read now.
QStringList Texts()
{
    return {QCoreApplication::translate("velmoran::frmIntro", "&Close"),
            QCoreApplication::translate("QLineEdit", "&Undo")};
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh start: no translator left from the row before.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QCOMPARE(Texts(), QStringList({"&Close", "&Undo"}));
    }

    void loadsBothOrNeither_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("texts");
        const QStringList english{"&Close", "&Undo"};
        const QStringList german{"&Beenden", "&Rückgängig"};
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << false << english;
        QTest::newRow("German, Germany") << QLocale(QLocale::German, QLocale::Germany) << true << german;
        QTest::newRow("German, Austria") << QLocale(QLocale::German, QLocale::Austria) << true << german;
        // Qt has French texts, the program has none: neither is loaded, so that no window mixes
        // French buttons with English ones.
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << false << english;
    }

    void loadsBothOrNeither()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, found);
        QFETCH(QStringList, texts);
        QCOMPARE(velmoran::InstallTranslations(*QCoreApplication::instance(), locale), found);
        QCOMPARE(Texts(), texts);
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "translations_test.moc"
