#include "app/settings_page.h"

#include "desktop/message_box.h"
#include "files/file_name_check.h"
#include "files/save_adjustment.h"
#include "files/setting_file.h"
#include "pages/common/file_outcome_message.h"
#include "pages/common/limit_plain_text.h"
#include "pages/common/page_registry.h"
#include "pages/common/picture_failure.h"
#include "pages/common/wizard_session.h"
#include "strings/string_ids.h"
#include "ui_settings_page.h"

#include <QApplication>
#include <QDir>

namespace {

constexpr QLatin1StringView kPictureExtension{".jpg"};

// The form is set up before the lists that work on its boxes are made.
std::unique_ptr<Ui::SettingsPage> setUpForm(QWidget& page)
{
    auto form = std::make_unique<Ui::SettingsPage>();
    form->setupUi(&page);
    return form;
}

} // namespace

SettingsPage::SettingsPage(PageRegistry& registry, WizardSession& session, QWidget* parent)
    : WizardPage(PageKind::SettingsList, registry, parent), m_ui(setUpForm(*this)),
      m_selection(session.selection()), m_balanceControl(m_ui->balanceList),
      m_toneControl(m_ui->toneList), m_imageControl(m_ui->imageList),
      m_balances(FileListKind::GrayBalance, m_balanceControl, registry.context().registry),
      m_tones(FileListKind::GrayTone, m_toneControl, registry.context().registry),
      m_images(FileListKind::TestImage, m_imageControl, registry.context().registry)
{
    m_ui->emblem->setForm(Artwork::EmblemForm::Small);
    m_ui->imageView->setScrollBar(m_ui->imageScrollBar);

    const ModelFolderResolver resolver(m_selection.shortModelName());
    m_balances.setResolver(resolver);
    m_tones.setResolver(resolver);
    m_images.setResolver(resolver);

    connect(m_ui->balanceList, &QComboBox::activated, this, &SettingsPage::balanceChosen);
    connect(m_ui->toneList, &QComboBox::activated, this, &SettingsPage::toneChosen);
    connect(m_ui->imageList, &QComboBox::activated, this, &SettingsPage::testImageChosen);
    connect(m_ui->commentEdit, &QPlainTextEdit::textChanged, this,
            [this] { limitPlainText(*m_ui->commentEdit, int(SettingFile::kCommentSize)); });
    connect(m_ui->saveButton, &QPushButton::clicked, this, &SettingsPage::save);
    connect(m_ui->backButton, &QPushButton::clicked, this,
            [this] { this->registry().backToMain(); });

    m_ui->nameEdit->setText(
        FileNameCheck(AdjustmentKind::Cmb).WithoutExtension(m_selection.fileName));
    fillFileLists();
    fillTestImages();
    updateEnabledState();
}

SettingsPage::~SettingsPage() = default;

void SettingsPage::fillFileLists()
{
    // Lists left empty show themselves so; the main window made the model's
    // folders, and told the user if it could not, before this page opened.
    static_cast<void>(m_balances.Fill());
    static_cast<void>(m_tones.Fill());
    SettingFile setting;
    const bool fromSetting = !m_selection.fileName.isEmpty() &&
                             setting.Read(QDir(m_selection.folder).filePath(m_selection.fileName));
    if (fromSetting) {
        // A setting without a gray balance file selects "***Sin Ajustes***".
        m_balances.SelectByName(setting.grayBalanceName());
        m_tones.SelectByName(setting.grayToneName());
        m_ui->commentEdit->setPlainText(setting.comment());
    }
    m_balanceName = m_balances.CurrentName();
    m_toneName = m_tones.CurrentName();
}

void SettingsPage::fillTestImages()
{
    // Without pictures the list is empty and the view stays blank; the test
    // picture is optional.
    static_cast<void>(m_images.Fill(m_selection.testImage));
    testImageChosen();
}

void SettingsPage::balanceChosen()
{
    m_balanceName = m_balances.CurrentName();
    updateEnabledState();
}

void SettingsPage::toneChosen()
{
    m_toneName = m_tones.CurrentName();
}

void SettingsPage::testImageChosen()
{
    if (m_imageControl.currentIndex() < 0)
        return;
    const QString name = m_imageControl.text(m_imageControl.currentIndex()) + kPictureExtension;
    const PictureLoad result = m_ui->imageView->loadTestImage(name);
    if (result.isLoaded()) {
        m_selection.testImage = name;
        return;
    }
    reportPictureFailure(messageOwner(), result, QString(kImageFolder) + u'/' + name);
    // Back to the picture in use, which the view shows again.
    // That picture loaded when it was chosen; should it fail now, the empty
    // view shows it, and one message for the user's pick is enough.
    if (m_images.SelectByName(m_selection.testImage) != FileList::kNotFound)
        static_cast<void>(m_ui->imageView->loadTestImage(m_selection.testImage));
}

void SettingsPage::updateEnabledState()
{
    // A setting pairs a gray tone with a gray balance file: without one there
    // is nothing to save.
    const bool enabled = m_balanceControl.currentIndex() > 0;
    for (QWidget* control :
         {static_cast<QWidget*>(m_ui->nameLabel), static_cast<QWidget*>(m_ui->nameEdit),
          static_cast<QWidget*>(m_ui->commentLabel), static_cast<QWidget*>(m_ui->commentEdit),
          static_cast<QWidget*>(m_ui->saveButton)})
        control->setEnabled(enabled);
}

void SettingsPage::save()
{
    if (!showMessage(this, Str::AskSaveFile, QString(), MessageStyle::Question))
        return;
    const QString name = m_ui->nameEdit->text();
    const FileNameCheck check(AdjustmentKind::Cmb);
    if (!showFileOutcome(this, check.Check(name), m_ui->nameEdit))
        return;
    // A valid name holds no point, so it never brings an extension of its own.
    const QString fileName = name + check.extension();
    SettingFile file;
    file.setFields(m_balanceName, m_toneName, m_ui->commentEdit->toPlainText());
    const QString path = QDir(m_selection.folder).filePath(fileName);
    if (!settleFileOutcome(this, [&](bool answered) {
            return SaveAdjustment(file, AdjustmentKind::Cmb, m_selection.shortModelName(), path,
                                  context().registry, !answered);
        }))
        return;
    // The main window selects this setting when the page ends.
    m_selection.fileName = fileName;
}

QWidget* SettingsPage::messageOwner()
{
    // While the page is being made it is not shown yet: the window the user
    // pressed the settings button in holds the message.
    return isVisible() ? this : QApplication::activeWindow();
}
