/*
 * Shows and edits the normative mean and SD of a card, with extra fields that exist for two card
 * types only. The constructor fixes which fields exist, and a null pointer elsewhere in the code
 * means the type lacks that field. A study goes in through fill and comes back through store,
 * which reads the fields in order and touches the study only once they have proved readable. The
 * insert methods overwrite the field texts alone, so their numbers reach a study at the next
 * store.
 */
#include "app/entry/ui/NormativeValuesPanel.h"

#include "app/entry/EntryChecks.h"
#include "app/entry/ui/NumberField.h"
#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "base/Prompt.h"
#include "db/study/StudyValues.h"
#include "model/TLomiraV.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace lomira {

NormativeValuesPanel::NormativeValuesPanel(Ttyp_danych typ, Prompt& prompt, QChar decimalSeparator,
                                           QWidget* parent)
    : QGroupBox(QStringLiteral("Wartości normatywne"), parent)
    , m_typ(typ)
    , m_prompt(prompt)
    , m_decimalSeparator(decimalSeparator)
    , m_accepted(new QCheckBox(QStringLiteral("Karta z zadanymi wartościami normatywnymi"), this))
    , m_mean(new QLineEdit(this))
    , m_sd(new QLineEdit(this))
    , m_insertMaterial(new QPushButton(QStringLiteral("Wstaw RM"), this))
    , m_insertGroup(new QPushButton(QStringLiteral("Wstaw grup."), this)) {
    auto* form = new QFormLayout(this);
    form->addRow(m_accepted);
    form->addRow(QStringLiteral("Średnia"), m_mean);
    form->addRow(QStringLiteral("Odchylenie"), m_sd);
    auto* note = new QHBoxLayout;
    note->addWidget(new QLabel(QStringLiteral("(wzorzec, CRM)"), this));
    note->addWidget(m_insertMaterial);
    note->addWidget(m_insertGroup);
    form->addRow(note);
    connect(m_sd, &QLineEdit::editingFinished, this, &NormativeValuesPanel::warnAboutSd);
    connect(m_insertMaterial, &QPushButton::clicked, this,
            &NormativeValuesPanel::referenceMaterialRequested);
    connect(m_insertGroup, &QPushButton::clicked, this, &NormativeValuesPanel::groupRequested);
    // m_mean2 and m_sd2 are created together, because fill, store and insertGroupValues test only
    // the first before using both.
    if (typ == cKartaZakresu) {
        m_mean2 = new QLineEdit(this);
        m_sd2 = new QLineEdit(this);
        form->addRow(QStringLiteral("Średnia 90 %"), m_mean2);
        form->addRow(QStringLiteral("Odchylenie 90 %"), m_sd2);
    }
    // The other methods test only m_rangeAccepted or m_rangeMean and then use the rest of this
    // group, so the widgets must be created together. The two radio buttons share a parent, so
    // ticking one clears the other.
    if (typ == cKartaProbPowtorz) {
        m_oneLevel = new QRadioButton(QStringLiteral("jeden poziom"), this);
        m_manyLevels = new QRadioButton(QStringLiteral("wiele poziomów"), this);
        m_rangeAccepted = new QCheckBox(QStringLiteral("Zadane w.n. rozstępu"), this);
        m_rangeMean = new QLineEdit(this);
        m_rangeSd = new QLineEdit(this);
        m_rangeUnit = new QLabel(this);
        form->addRow(m_oneLevel);
        form->addRow(m_manyLevels);
        form->addRow(m_rangeAccepted);
        auto* mean = new QHBoxLayout;
        mean->addWidget(m_rangeMean);
        mean->addWidget(m_rangeUnit);
        form->addRow(QStringLiteral("R śr."), mean);
        form->addRow(QStringLiteral("Odchylenie R"), m_rangeSd);
        connect(m_rangeAccepted, &QCheckBox::toggled, this,
                &NormativeValuesPanel::enableRangeFields);
    }
    // For other types the panel still exists but is hidden, so its owner can call it without
    // asking for the type.
    setVisible(appliesTo(typ));
}

bool NormativeValuesPanel::appliesTo(Ttyp_danych typ) {
    return typ == cShewhart || typ == cKartaProbSlepych || typ == cKartaZakresu ||
           typ == cKartaProbPowtorz;
}

// Runs when the SD field loses focus or Enter is pressed, not when a text is set by the program.
// It only warns: the text stays, and an SD of 0 passes silently while the box is unticked.
void NormativeValuesPanel::warnAboutSd() {
    if (m_accepted->isChecked() && ParseNumber(m_sd->text(), m_decimalSeparator) <= 0)
        m_prompt.warning(QStringLiteral("Niewłaściwe dane"), NormativeSdWarning());
}

// The two fields need both the ticked box and a panel that is not read-only. Whatever changes
// either condition has to call this again.
void NormativeValuesPanel::enableRangeFields() {
    const bool on = m_rangeAccepted->isChecked() && !m_readOnly;
    m_rangeMean->setEnabled(on);
    m_rangeSd->setEnabled(on);
}

void NormativeValuesPanel::fill(const TLomiraV& s) {
    // The store keeps a normative value of 0 as the least one it allows; read
    // back, that is the 0 it was.
    const double storedZero = clampNormative(0);
    // The comparison is exact, because the stored zero comes from the same clampNormative call. A
    // value that differs from it at all is shown as it is.
    const auto number = [this, storedZero](double v) {
        return FormatShortest(v == storedZero ? 0 : v, m_decimalSeparator);
    };
    const TWartNormat& n = s.WartNorm;
    m_accepted->setChecked(n.przyjete);
    m_mean->setText(number(n.srednia1));
    m_sd->setText(number(n.odchyl1));
    if (m_mean2 != nullptr) {
        m_mean2->setText(number(n.srednia2));
        m_sd2->setText(number(n.odchyl2));
    }
    // Ticking one radio button is enough, since the other is cleared with it.
    if (m_rangeAccepted != nullptr) {
        (s.JedenPoziomRozstepu ? m_oneLevel : m_manyLevels)->setChecked(true);
        m_rangeAccepted->setChecked(n.przyjete_r);
        // The range card keeps its mean range in the second SD and its SD in the second mean.
        m_rangeMean->setText(number(n.odchyl2));
        m_rangeSd->setText(number(n.srednia2));
        // The call is needed because setChecked emits toggled only on a change: filling an
        // unticked box with false would leave both fields enabled.
        enableRangeFields();
    }
    setRangeInPercent(s.RozstepProcnaWykr);
}

// The study is written only after the last successful read, so a false return leaves it unchanged.
bool NormativeValuesPanel::store(TLomiraV& s) const {
    const auto read = [this](const QLineEdit* field, const QString& name) {
        return ReadNumberField(*field, name, m_decimalSeparator, m_prompt);
    };
    const std::optional<double> mean = read(m_mean, QStringLiteral("Średnia"));
    // The SD is read only when the mean was readable, so the user gets one message at a time. The
    // pairs below work the same way.
    const std::optional<double> sd = mean ? read(m_sd, QStringLiteral("Odchylenie")) : std::nullopt;
    if (!mean || !sd)
        return false;
    // Starting from the study's own record keeps the values this card type has no fields for, such
    // as the second pair on a plain Shewhart card.
    TWartNormat n = s.WartNorm;
    n.przyjete = m_accepted->isChecked();
    n.srednia1 = *mean;
    n.odchyl1 = *sd;
    if (m_mean2 != nullptr) {
        const std::optional<double> mean2 = read(m_mean2, QStringLiteral("Średnia 90 %"));
        const std::optional<double> sd2 =
            mean2 ? read(m_sd2, QStringLiteral("Odchylenie 90 %")) : std::nullopt;
        if (!mean2 || !sd2)
            return false;
        n.srednia2 = *mean2;
        n.odchyl2 = *sd2;
    }
    if (m_rangeAccepted != nullptr) {
        const std::optional<double> r = read(m_rangeMean, QStringLiteral("R śr."));
        const std::optional<double> rsd =
            r ? read(m_rangeSd, QStringLiteral("Odchylenie R")) : std::nullopt;
        if (!r || !rsd)
            return false;
        n.przyjete_r = m_rangeAccepted->isChecked();
        // Crossed over in the same way as in fill; both places must change together, or the mean
        // range and its SD swap at each opening.
        n.odchyl2 = *r;
        n.srednia2 = *rsd;
        s.JedenPoziomRozstepu = m_oneLevel->isChecked();
    }
    s.WartNorm = n;
    return true;
}

void NormativeValuesPanel::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    // The search also finds nested widgets, so it switches the range fields without regard to
    // their box. enableRangeFields then corrects them: with readOnly false and the box unticked
    // they end up disabled again.
    for (QWidget* w : findChildren<QWidget*>())
        if (w != m_rangeUnit)
            w->setEnabled(!readOnly);
    if (m_rangeAccepted != nullptr)
        enableRangeFields();
}

// Changes the unit only and converts no number already typed. The flag is kept even without a
// label, as insertReferenceMaterial chooses between Rproc and Rsr by it.
void NormativeValuesPanel::setRangeInPercent(bool percent) {
    m_rangeInPercent = percent;
    if (m_rangeUnit != nullptr)
        m_rangeUnit->setText(percent ? QStringLiteral("%") : QString());
}

// Leaves the accepted box and the SD of the range as they are, unlike insertGroupValues, which
// ticks the accepted box.
void NormativeValuesPanel::insertReferenceMaterial(const Twzorzec& material) {
    m_mean->setText(FormatShortest(material.srednia, m_decimalSeparator));
    m_sd->setText(FormatShortest(material.odchyl, m_decimalSeparator));
    if (m_rangeMean != nullptr)
        m_rangeMean->setText(
            FormatShortest(m_rangeInPercent ? material.Rproc : material.Rsr, m_decimalSeparator));
}

void NormativeValuesPanel::insertGroupValues(double mean, double sd,
                                             std::optional<double> upperMean,
                                             std::optional<double> upperSd) {
    m_mean->setText(FormatShortest(mean, m_decimalSeparator));
    m_sd->setText(FormatShortest(sd, m_decimalSeparator));
    // The upper pair is replaced only as a whole: with just one of the two values given, both
    // fields keep their old texts.
    if (m_mean2 != nullptr && upperMean && upperSd) {
        m_mean2->setText(FormatShortest(*upperMean, m_decimalSeparator));
        m_sd2->setText(FormatShortest(*upperSd, m_decimalSeparator));
    }
    m_accepted->setChecked(true);
}

} // namespace lomira
