#include "bookkeeping/ChartTemplates.h"

#include "common/TextRoutines.h"

#include <set>

namespace kx::chart {

namespace {
const QStringList TemplateFiles = {QStringLiteral("C__PADRAO.TXT"), QStringLiteral("C__ASSOC.TXT"),
                                   QStringLiteral("C__IGREJA.TXT"), QStringLiteral("C__POLIT.TXT"),
                                   QStringLiteral("C__SIMPLES.TXT")};
const QStringList TemplateSections = {QStringLiteral("C_Plano"), QStringLiteral("C_PLANOAUX"),
                                      QStringLiteral("C_Historico"), QStringLiteral("C_Historico_Codch"),
                                      QStringLiteral("C_Historico_Cfop"), QStringLiteral("C_DR_Itens"),
                                      QStringLiteral("C_DR_CONTAS")};
} // namespace

QString templateFileName(int item)
{
    return item >= 0 && item < TemplateFiles.size() ? TemplateFiles.at(item) : QString();
}

QString missingTemplateMessage(int item)
{
    return QStringLiteral("Não existe o arquivo %1 no diretório do executável do programa.")
        .arg(templateFileName(item));
}

QString lineError(const QString &line)
{
    return QStringLiteral("Houve erro na gravação, favor verifique os dados\rLinha") + line.trimmed();
}

TemplateContents readTemplate(const QStringList &lines)
{
    using namespace kx::tabtxt;
    TemplateContents contents;
    for (const Section &section : scan(lines, TemplateSections, NameMatch::IgnoreCase, EndMark::LastChar)) {
        const Layout *layout = layoutOf(section.name, true);
        std::vector<QVariantMap> rows;
        QStringList sourceLines, errors;
        for (const QString &line : section.lines) {
            try {
                QVariantMap row = parseRecord(line, *layout);
                if (row.contains(QStringLiteral("historico")))
                    row[QStringLiteral("historico")] =
                        RemoveEspaco(RetiraEnter(row.value(QStringLiteral("historico")).toString()));
                rows.push_back(std::move(row));
                sourceLines << line;
            } catch (const TabTxtError &) {
                errors << lineError(line);
            }
        }
        contents.errors << errors;
        contents.sections.emplace_back(section.name, std::move(rows));
        contents.sourceLines.push_back(sourceLines);
        contents.sectionErrors.push_back(errors);
    }
    return contents;
}

std::vector<QVariantMap> missingAccounts(const std::vector<QVariantMap> &source,
                                         const std::vector<QString> &targetCodes)
{
    std::set<QString> held;
    for (const QString &code : targetCodes)
        held.insert(code.trimmed());
    std::vector<QVariantMap> missing;
    for (const QVariantMap &row : source) {
        const QString code = row.value(QStringLiteral("n_conta")).toString().trimmed();
        if (held.insert(code).second)
            missing.push_back(row);
    }
    return missing;
}

TemplateChart templateChart(const TemplateContents &contents)
{
    for (size_t i = 0; i < contents.sections.size(); ++i)
        if (contents.sections[i].first.compare(QLatin1String("C_Plano"), Qt::CaseInsensitive) == 0)
            return {contents.sections[i].second,
                    i < contents.sourceLines.size() ? contents.sourceLines[i] : QStringList()};
    return {};
}

} // namespace kx::chart
