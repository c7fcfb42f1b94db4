// The installed launcher shows its dialog in the user's language: the texts it
// gives the dialog during a real upgrade, seen through a preloaded spy, are the
// translations of the embedded catalogue of the locale's language.

#include "catalogue.h"
#include "dialog_spy.h"
#include "package_builder.h"
#include "qt_print.h"
#include "qt_test_app.h"
#include "sandbox.h"
#include "upgrade_fixture.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

using namespace orvanta_test;

static auto *const qt_env = testing::AddGlobalTestEnvironment(new QtAppEnvironment);

namespace
{

struct LocaleCase {
    const char *locale;
    const char *code;
    bool translated; // the label differs from the English text
};

class TranslatedDialog : public testing::TestWithParam<LocaleCase>
{
};

TEST_P(TranslatedDialog, TitleAndLabelsComeFromTheCatalogue)
{
    const LocaleCase &c = GetParam();
    const Catalogue catalogue(c.code);
    ASSERT_TRUE(catalogue.loaded()) << c.code;
    auto tr = [&](const char *english) { return catalogue.tr(english); };

    Sandbox sb;
    ASSERT_SANDBOX(sb);
    ASSERT_EQ(install_package(sb, "124", client_tree("124")), "");
    install_copy(sb, "123");
    RunOptions opt;
    opt.environment = sb.environment();
    opt.environment.insert("LANG", c.locale);
    const SpiedRun spied = run_spied(sb, opt);
    ASSERT_EQ(spied.result.exitCode, 0) << spied.result.describe();

    // The texts only: the dialog's showing, hiding and layout are other tests'.
    const QStringList lines =
        spied.noted.filter(QRegularExpression(QStringLiteral("^(title|label): ")));
    ASSERT_GE(lines.size(), 3) << spied.result.describe();
    EXPECT_TRUE(lines.contains("title: " + tr("Orvanta Backup"))) << lines.join(" | ").toStdString();
    EXPECT_EQ(lines.first(), "title: " + tr("Orvanta Backup")) << lines.join(" | ").toStdString();
    EXPECT_TRUE(lines.contains("label: " + tr("Orvanta Backup is initializing...")))
        << lines.join(" | ").toStdString();
    EXPECT_EQ(lines.last(), "label: " + tr("Orvanta Backup is ready.")) << lines.join(" | ").toStdString();
    if (c.translated) {
        EXPECT_NE(tr("Orvanta Backup is initializing..."),
                  QStringLiteral("Orvanta Backup is initializing..."));
        EXPECT_NE(tr("Orvanta Backup is ready."), QStringLiteral("Orvanta Backup is ready."));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TranslatedDialog,
    testing::Values(LocaleCase{"de_DE.UTF-8", "deu", true}, LocaleCase{"ja_JP.UTF-8", "jpn", true},
                    LocaleCase{"zh_TW.UTF-8", "cht", true}, LocaleCase{"pt_PT.UTF-8", "ptg", true},
                    LocaleCase{"fi_FI.UTF-8", "enu", false}, LocaleCase{"C", "enu", false}),
    [](const testing::TestParamInfo<LocaleCase> &i) { return std::string(i.param.code) +
                                                              (i.param.locale[0] == 'C' ? "_posix" : ""); });

} // namespace
