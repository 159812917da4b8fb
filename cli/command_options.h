#pragma once

// The options of the command line and the small readers every part of its parsing shares:
// how an option is named in a message, what it accepts, and whole numbers and ranges.

#include <cstdint>
#include <optional>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include "batch_request.h"

namespace velmoran::cli {

// The options, with what each accepts as the error messages and the usage word it.
struct Options {
    Options();

    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption attacker;
    QCommandLineOption defender;
    QCommandLineOption advantage;
    QCommandLineOption ties;
    QCommandLineOption attackerFaces;
    QCommandLineOption defenderFaces;
    QCommandLineOption attackerBonus;
    QCommandLineOption defenderBonus;
    QCommandLineOption defenderChoice;
    QCommandLineOption advice;
    QCommandLineOption ended;
    QCommandLineOption attackerArmies;
    QCommandLineOption defenderArmies;
    QCommandLineOption stopAt;
    QCommandLineOption leave;
    QCommandLineOption goal;
    QCommandLineOption iterations;
    QCommandLineOption seed;
    QCommandLineOption format;
    QCommandLineOption jobs;
    QCommandLineOption plot;
    QCommandLineOption window;
    QCommandLineOption quiet;

    static int DefaultJobs();
    QList<QCommandLineOption> All() const;
};

QString ProgramName();

// How an option is named in a message: "-a/--attacker", or "--advantage".
QString Named(const QCommandLineOption& option);

// What an option with a value accepts, as the error messages say it.
QString Accepts(const Options& o, const QCommandLineOption& option);

// A message line: "velmoran: " and the message.
QString Error(const QString& message);
// What a user typed, as a message quotes it: whole, or by its start where it is too long to
// read back in one line.
QString Shortened(const QString& value);
QString NotAccepted(const Options& o, const QCommandLineOption& option, const QString& value);

// The parser's own error, completed with what a value that is missing at the end accepts.
QString ParserError(const Options& o, const QStringList& arguments, const QCommandLineParser& parser);

// A whole number in decimal digits only (no sign, no blanks) up to the largest value given,
// read by the core (number_text.h) as the windows read it.
std::optional<std::uint64_t> WholeNumber(QStringView text, std::uint64_t largest);

// Reads a count or a range LO-HI of counts from 1 to largest; the message when it is not one.
std::optional<DiceRange> ReadRange(const Options& o, const QCommandLineOption& option, const QString& text,
                                   QString& error, std::uint64_t largest);

// The readers of the arguments by concern, each filling its part of the request. Each gives
// the one-line message of the first problem, or nothing.
std::optional<QString> ReadBattle(const Options& o, const QCommandLineParser& parser, BatchRequest& request);
std::optional<QString> ReadRun(const Options& o, const QCommandLineParser& parser, BatchRequest& request);
std::optional<QString> ReadOutput(const Options& o, const QCommandLineParser& parser, BatchRequest& request);
// --advice (advice_options.cpp): one battle or chain, worked out exactly, whose defender may
// throw two dice or more.
std::optional<QString> CheckAdvice(const Options& o, const QCommandLineParser& parser, const BatchRequest& request);
// --ended (ended_options.cpp): the end one battle or chain came to, worked out exactly.
std::optional<QString> ReadEnded(const Options& o, const QCommandLineParser& parser, BatchRequest& request);
// --window: only what the window shows may come with it, and no ranges.
std::optional<QString> CheckWindow(const Options& o, const QCommandLineParser& parser, const BatchRequest& request);

// The usage, the formats, examples and exit codes (--help).
QString HelpText(QCommandLineParser& parser);

}  // namespace velmoran::cli
