#include "data/TabTxtI.h"

#include "common/NumberFormat.h"
#include "common/Win1252.h"
#include "platform/sys/ProgramFolder.h"

#include <QFile>

#include <map>

namespace kx::tabtxt {

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TabTxtError(QStringLiteral("Arquivo não encontrado: %1").arg(path).toStdString());
    const QString text = kx::win1252::decode(file.readAll());
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString shippedFile(const QString &name)
{
    return kx::sys::programFile(name);
}

namespace {

bool isEnd(const QString &line, EndMark end)
{
    if (line.isEmpty())
        return false;
    return end == EndMark::FirstChar ? line.front() == QLatin1Char('*')
                                     : line.back() == QLatin1Char('*');
}

bool nameMatches(const QString &header, const QString &wanted, NameMatch match)
{
    return header.compare(wanted, match == NameMatch::Exact ? Qt::CaseSensitive
                                                            : Qt::CaseInsensitive) == 0;
}

std::vector<Section> scanSections(const QStringList &lines, const QStringList &wanted, NameMatch match,
                                  EndMark end, const Seeking &seeking, bool firstOnly)
{
    std::vector<Section> found;
    qsizetype i = 0;
    while (i < lines.size()) {
        const QString &line = lines.at(i++);
        if (seeking)
            seeking(int(i * 100 / lines.size()));
        if (isEnd(line, end))
            continue;
        const QString header = line.left(20).trimmed();
        auto it = std::find_if(wanted.begin(), wanted.end(), [&](const QString &name) {
            return nameMatches(header, name, match);
        });
        if (it == wanted.end())
            continue;
        Section section{header, {}};
        while (i < lines.size()) {
            const QString &data = lines.at(i++);
            if (isEnd(data, end))
                break;
            section.lines << data;
        }
        found.push_back(std::move(section));
        if (firstOnly)
            break;
    }
    return found;
}

} // namespace

std::vector<Section> scan(const QStringList &lines, const QStringList &wanted,
                          NameMatch match, EndMark end, const Seeking &seeking)
{
    return scanSections(lines, wanted, match, end, seeking, false);
}

QStringList sectionLines(const QStringList &lines, const QString &name, NameMatch match,
                         EndMark end, const Seeking &seeking)
{
    // The rest of the file is not read once the section is found.
    const auto sections = scanSections(lines, {name}, match, end, seeking, true);
    return sections.empty() ? QStringList{} : sections.front().lines;
}

QString field(const QString &line, int from, int to)
{
    if (from < 1 || line.size() < from)
        return {};
    return line.mid(from - 1, to - from + 1).trimmed();
}

namespace {

[[noreturn]] void fail(const ColumnSlice &slice, const QString &text)
{
    throw TabTxtError(QStringLiteral("Campo %1 inválido: \"%2\"")
                          .arg(QString::fromLatin1(slice.column), text)
                          .toStdString());
}

double number(const ColumnSlice &slice, const QString &text)
{
    double value = 0;
    if (text.isEmpty() || !TryStrToFloat(text, value))
        fail(slice, text);
    return value;
}

QString digits(const ColumnSlice &slice, const QString &text, int count)
{
    if (text.size() != count || !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        fail(slice, text);
    return text;
}

} // namespace

QVariantMap parseRecord(const QString &line, const Layout &layout)
{
    QVariantMap row;
    for (const ColumnSlice &slice : layout) {
        const QString text = field(line, slice.from, slice.to);
        const QString column = QString::fromLatin1(slice.column);
        switch (slice.kind) {
        case FieldKind::Text:
            row.insert(column, text);
            break;
        case FieldKind::OptText:
            if (!text.isEmpty())
                row.insert(column, text);
            break;
        case FieldKind::Number:
            row.insert(column, number(slice, text));
            break;
        case FieldKind::OptNumber:
            if (!text.isEmpty())
                row.insert(column, number(slice, text));
            break;
        case FieldKind::Integer: {
            bool ok = false;
            const int value = text.toInt(&ok);
            if (!ok)
                fail(slice, text);
            row.insert(column, value);
            break;
        }
        case FieldKind::OptPositive:
            if (!text.isEmpty()) {
                const double value = number(slice, text);
                if (value > 0)
                    row.insert(column, value);
            }
            break;
        case FieldKind::Cnpj: {
            if (text.isEmpty()) {
                row.insert(column, text);
                break;
            }
            const QString d = digits(slice, text, 14);
            row.insert(column, d.left(2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/'
                                   + d.mid(8, 4) + u'-' + d.mid(12, 2));
            break;
        }
        case FieldKind::Cep: {
            if (text.isEmpty()) {
                row.insert(column, text);
                break;
            }
            const QString d = digits(slice, text, 8);
            row.insert(column, d.left(5) + u'-' + d.mid(5));
            break;
        }
        case FieldKind::Phone27: {
            if (text.isEmpty()) {
                row.insert(column, text);
                break;
            }
            const QString d = digits(slice, text, 7);
            row.insert(column, QStringLiteral("(27) ") + d.left(3) + u'-' + d.mid(3));
            break;
        }
        }
    }
    return row;
}

namespace {

using K = FieldKind;

const Layout kPtrd = {
    {"codch", 1, 3, K::Text},       {"descricao", 5, 32, K::Text}, {"descr", 34, 40, K::Text},
    {"rd", 42, 42, K::Text},        {"perc", 46, 48, K::OptNumber}, {"un", 50, 50, K::Text},
    {"inss", 54, 54, K::Text},      {"ir", 58, 58, K::Text},       {"fgts", 62, 62, K::Text},
    {"SAL", 66, 66, K::Text},       {"INFRD", 70, 70, K::Text},    {"FE13", 74, 74, K::Text},
    {"RAIS", 78, 78, K::Text},      {"RSR", 82, 82, K::Text},      {"ACMHE", 86, 86, K::Text},
    {"FIXA", 90, 90, K::Text},      {"MOV", 94, 94, K::Text},      {"ADIC", 98, 98, K::Text},
    {"CODCHR", 102, 104, K::Text},  {"SBAN", 108, 108, K::Text},   {"SBSI", 112, 112, K::Text},
    {"GPROV", 116, 117, K::Text},   {"PERALT", 120, 120, K::Text},
    {"RUBRICA_ESOCIAL", 122, 125, K::Text}, {"VERBAS_INFO", 127, 127, K::Text},
};

const Layout kHistorico = {
    {"cod_lote", 1, 3, K::Text},    {"cod_hist", 5, 7, K::Text},     {"historico", 9, 48, K::Text},
    {"contad", 50, 69, K::Text},    {"contac", 71, 90, K::Text},     {"contar", 92, 111, K::Text},
    {"descricao", 113, 132, K::Text}, {"MLIQFOL", 134, 134, K::Text},
    {"EXTRATO1", 136, 145, K::Text}, {"EXTRATO2", 147, 156, K::Text},
    {"EXTRATO3", 158, 167, K::Text}, {"EXTRATO4", 169, 178, K::Text},
};

const Layout kHistoricoTemplate = {
    {"cod_lote", 1, 3, K::Text},       {"cod_hist", 5, 7, K::Text},
    {"historico", 9, 48, K::OptText},  {"contad", 50, 69, K::OptText},
    {"contac", 71, 90, K::OptText},    {"contar", 92, 111, K::OptText},
    {"descricao", 113, 132, K::OptText}, {"MLIQFOL", 134, 134, K::Text},
    {"EXTRATO1", 136, 145, K::OptText}, {"EXTRATO2", 147, 156, K::OptText},
    {"EXTRATO3", 158, 167, K::OptText}, {"EXTRATO4", 169, 178, K::OptText},
};

const Layout kHistoricoCodch = {
    {"cod_lote", 1, 3, K::Text}, {"cod_hist", 5, 7, K::Text}, {"codch", 9, 11, K::Text}};
const Layout kHistoricoCfop = {
    {"cod_lote", 1, 3, K::Text}, {"cod_hist", 5, 7, K::Text}, {"cfop", 9, 13, K::Text}};
const Layout kDrItens = {
    {"codem", 1, 3, K::Text}, {"titulo", 5, 44, K::Text}, {"busca", 46, 46, K::Text}};
const Layout kDrItensTemplate = {
    {"codem", 1, 3, K::Text}, {"titulo", 5, 44, K::OptText}, {"busca", 46, 46, K::OptText}};
const Layout kDrContas = {{"codem", 1, 3, K::Text}, {"r_conta", 5, 24, K::Text}};
const Layout kDrContasTemplate = {{"codem", 1, 3, K::Text}, {"r_conta", 5, 24, K::OptText}};
const Layout kDfc = {
    {"metodo", 1, 1, K::OptText}, {"id_grupo", 3, 3, K::Integer}, {"id_item", 5, 7, K::OptNumber},
    {"n_conta", 10, 29, K::OptText}, {"titulo", 30, 84, K::OptText}};
const Layout kPlanoRefPadrao = {
    {"regime", 1, 1, K::Text}, {"n_conta", 3, 22, K::Text}, {"COD_CTA_REF", 24, 53, K::Text}};
const Layout kPlanoL = {
    {"conta", 1, 7, K::Text}, {"grau", 9, 9, K::Integer}, {"titulo", 11, 70, K::Text}};
const Layout kTaxaDep = {{"descricao", 1, 35, K::Text}, {"taxa", 38, 42, K::Number}};
const Layout kSind = {
    {"CDSIND", 1, 2, K::Text},       {"NOMESIND", 4, 23, K::Text},   {"NOMENT", 25, 89, K::Text},
    {"CNPJENT", 91, 104, K::Cnpj},   {"CODENT", 106, 117, K::Text},  {"RUA", 119, 168, K::Text},
    {"BAIRRO", 170, 189, K::Text},   {"CIDADE", 191, 200, K::Text},  {"ESTADO", 202, 203, K::Text},
    {"CEP", 205, 212, K::Cep},       {"TELEFONES", 214, 220, K::Phone27},
    {"MESD1", 222, 223, K::Text},    {"MESD2", 225, 226, K::Text},
    {"PEXP", 228, 229, K::OptNumber}, {"CRSR", 231, 235, K::OptNumber}};
const Layout kPiso = {
    {"CDSIND", 1, 2, K::Text}, {"CDPISO", 4, 5, K::Text}, {"DESCR", 7, 26, K::Text},
    {"TIPOPG", 28, 28, K::Text}, {"VALOR", 30, 39, K::OptPositive}};
const Layout kBanco = {
    {"COD_BANCO", 1, 3, K::Text},          {"DV_BANCO", 5, 5, K::Text},
    {"NOMEBANCO", 7, 26, K::Text},         {"BA", 28, 28, K::OptNumber},
    {"BA01_LOCALPG1", 30, 30, K::OptNumber}, {"BA02_VENCIMENTO", 32, 33, K::OptNumber},
    {"BB", 37, 37, K::OptNumber},          {"BB01_LOCALPAG2", 39, 39, K::OptNumber},
    {"BC", 43, 43, K::OptNumber},          {"BC01_DATA_EMI", 45, 45, K::OptNumber},
    {"BC02_NUM_DOC", 47, 48, K::OptNumber}, {"BC03_DATA_PROC", 50, 51, K::OptNumber},
    {"BD", 54, 55, K::OptNumber},          {"BD01_VALOR", 57, 58, K::OptNumber},
    {"BE", 61, 62, K::OptNumber},          {"BE00_QTDL", 64, 64, K::OptNumber},
    {"BE01_DESCRICAO", 66, 66, K::OptNumber}, {"BE02_VALORD", 68, 69, K::OptNumber},
    {"BF", 72, 73, K::OptNumber},          {"BF01_OBS", 75, 75, K::OptNumber},
    {"BG", 79, 80, K::OptNumber},          {"BG01_RAZAO_SOCIAL", 82, 82, K::OptNumber},
    {"BH", 86, 87, K::OptNumber},          {"BH01_ENDERECO", 89, 89, K::OptNumber},
    {"BI", 93, 94, K::OptNumber},          {"BI01_CEP_CID_UF", 96, 96, K::OptNumber},
    {"BJ_QTDL_INT", 100, 100, K::OptNumber}, {"BC04_ESPECIE", 103, 104, K::OptNumber},
    {"BC05_ACEITE", 106, 107, K::OptNumber}};
const Layout kEspecie = {{"COD_ESPECIE", 1, 3, K::Integer}, {"DESCRICAO", 5, 34, K::Text}};
const Layout kXChi = {
    {"cod_lote", 1, 3, K::Text}, {"cod_hist", 5, 7, K::Text}, {"historico", 9, 38, K::Text},
    {"rp", 40, 40, K::Text}, {"cod_conta", 42, 48, K::Text}, {"descricao", 50, 59, K::Text}};
const Layout kXChf = {
    {"cod_lote", 1, 3, K::Text}, {"cod_hist", 5, 7, K::Text}, {"historico", 9, 38, K::Text},
    {"RP", 40, 40, K::Text}, {"cod_conta", 42, 48, K::Text}};
const Layout kXCap = {{"cod_conta", 1, 7, K::Text}, {"descricao", 9, 38, K::Text}};
const Layout kPlanoTemplate = {
    {"n_conta", 1, 20, K::Text}, {"titulo", 22, 56, K::OptText}, {"grau", 58, 58, K::Integer},
    {"reduz", 60, 66, K::OptText}};
const Layout kPlanoAuxTemplate = {
    {"Ano", 1, 4, K::Integer}, {"n_conta", 6, 25, K::Text}, {"s_ant_01", 28, 39, K::OptNumber}};

} // namespace

const Layout *layoutOf(const QString &section, bool templateRead)
{
    static const std::map<QString, std::pair<const Layout *, const Layout *>> layouts = {
        {QStringLiteral("P_PTRD"), {&kPtrd, nullptr}},
        {QStringLiteral("C_HISTORICO"), {&kHistorico, &kHistoricoTemplate}},
        {QStringLiteral("C_HISTORICO_CODCH"), {&kHistoricoCodch, &kHistoricoCodch}},
        {QStringLiteral("C_HISTORICO_CFOP"), {&kHistoricoCfop, &kHistoricoCfop}},
        {QStringLiteral("C_DR_ITENS"), {&kDrItens, &kDrItensTemplate}},
        {QStringLiteral("C_DR_CONTAS"), {&kDrContas, &kDrContasTemplate}},
        {QStringLiteral("C_DFC"), {&kDfc, nullptr}},
        {QStringLiteral("C_PLANOREF_PADRAO"), {&kPlanoRefPadrao, nullptr}},
        {QStringLiteral("C_PLANOL"), {&kPlanoL, nullptr}},
        {QStringLiteral("T_TAXADEP"), {&kTaxaDep, nullptr}},
        {QStringLiteral("O_SIND"), {&kSind, nullptr}},
        {QStringLiteral("O_PISO"), {&kPiso, nullptr}},
        {QStringLiteral("O_BANCO"), {&kBanco, nullptr}},
        {QStringLiteral("O_ESPECIE"), {&kEspecie, nullptr}},
        {QStringLiteral("X_CHI"), {&kXChi, nullptr}},
        {QStringLiteral("X_CHI_CFOP"), {&kHistoricoCfop, nullptr}},
        {QStringLiteral("X_CHF"), {&kXChf, nullptr}},
        {QStringLiteral("X_CAP"), {&kXCap, nullptr}},
        {QStringLiteral("X_CAC"), {&kXCap, nullptr}},
        {QStringLiteral("X_CAE"), {&kXCap, nullptr}},
        {QStringLiteral("C_PLANO"), {nullptr, &kPlanoTemplate}},
        {QStringLiteral("C_PLANOAUX"), {nullptr, &kPlanoAuxTemplate}},
    };
    const auto it = layouts.find(section.trimmed().toUpper());
    if (it == layouts.end())
        return nullptr;
    return templateRead ? it->second.second : it->second.first;
}

namespace {

std::optional<QDate> ddmmyyyy(const QString &text)
{
    if (text.size() != 8)
        return std::nullopt;
    const QDate date = QDate::fromString(text, QStringLiteral("ddMMyyyy"));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

std::vector<PlanoRefRow> readPlanoRef(const QStringList &lines)
{
    std::vector<PlanoRefRow> rows;
    qsizetype i = lines.indexOf(QStringLiteral("C_PLANO_REF"));
    if (i < 0)
        return rows;
    for (++i; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.isEmpty() || line == QStringLiteral("*"))
            break;
        const QStringList parts = line.split(QLatin1Char(';'));
        const auto part = [&](int n) { return n < parts.size() ? parts.at(n).trimmed() : QString(); };
        PlanoRefRow row;
        row.codCtaRef = part(0);
        row.descrCtaRef = part(1);
        const auto start = ddmmyyyy(part(2));
        if (row.codCtaRef.isEmpty() || !start)
            throw TabTxtError(QStringLiteral("Linha inválida do plano referencial: %1")
                                  .arg(line)
                                  .toStdString());
        row.dtIniVal = *start;
        if (!part(3).isEmpty()) {
            row.dtFinVal = ddmmyyyy(part(3));
            if (!row.dtFinVal)
                throw TabTxtError(QStringLiteral("Linha inválida do plano referencial: %1")
                                      .arg(line)
                                      .toStdString());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace kx::tabtxt
