#include "payroll/documents/RegisterBook.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/NumberWords.h"
#include "platform/print/TextPrintJob.h"
#include "platform/report/ArialFont.h"

#include <QImage>

#include <algorithm>

namespace kx::payroll::documentos {

using kx::report::arial;
using kx::report::ReportDocument;
using kx::report::ReportFont;
using kx::report::TextAlign;

namespace {

QString rbEsp(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString rbTam(const QString &s, int n)
{
    return s.leftJustified(n, QLatin1Char(' '), true);
}

QString rbMargem()
{
    return rbEsp(VersoRegistro::moldura.margem);
}

QString rbRegra()
{
    return rbMargem() + QString(91, QLatin1Char('-'));
}

QString rbTitulo(const QString &t)
{
    return rbMargem() + QLatin1Char('|') + rbTam(t, 89) + QLatin1Char('|');
}

QString rbInterna()
{
    return rbMargem() + QLatin1Char('|') + QString(89, QLatin1Char('-')) + QLatin1Char('|');
}

QString rbColunasValor(const QString &inicio)
{
    return rbMargem() + QLatin1Char('|') + QStringLiteral("    DATA    ") + QLatin1Char('|') + rbTam(inicio, 59)
           + QLatin1Char('|') + QStringLiteral("       VALOR    ") + QLatin1Char('|');
}

QString rbCausa(const QHash<QString, QString> &causas, const QString &codigo, int largura)
{
    const auto it = causas.constFind(codigo.trimmed());
    return it == causas.cend() ? rbEsp(largura) : rbTam(*it, largura);
}

QString rbData(const Ficha &f, const char *coluna, int n)
{
    return f.texto(QLatin1String(coluna)).left(n);
}

QString rbFalta(const Ficha &f)
{
    return rbMargem() + QLatin1Char('|') + rbEsp(18) + rbData(f, "DATAP", 10) + rbEsp(2) + f.texto(QStringLiteral("CODCH"))
           + rbEsp(2) + rbTam(f.texto(QStringLiteral("DESCRICAO")), 30) + rbEsp(2)
           + rbTam(f.texto(QStringLiteral("REFERENCIA")), 5) + rbEsp(2) + textoValor(f.valor(QStringLiteral("VALOR")))
           + QStringLiteral(" |");
}

} // namespace

MesCompetencia mesDaCompetencia(const QDate &primeiroDia)
{
    const QDate d = primeiroDia.addDays(45);
    return {primeiroDia, d.addDays(-d.day())};
}

SelecaoSql selecaoLivro(int codEmp, const std::optional<QStringList> &marcadas, const MesCompetencia &mes, int ordem)
{
    SelecaoSql s;
    s.params = {{QStringLiteral("emp"), codEmp}};
    s.sql = QStringLiteral("select * from P_FOLHA where COD_EMP = :emp");
    if (!marcadas) {
        s.sql += QStringLiteral(" and ADMISSAO <= :fim and (DEMISSAO is null or DEMISSAO >= :ini)"
                                " and (ATIVO is null or ATIVO <> 'N')");
        s.params.insert(QStringLiteral("ini"), QDateTime(mes.inicio, QTime(0, 0)));
        s.params.insert(QStringLiteral("fim"), QDateTime(mes.fim, QTime(0, 0)));
    } else if (marcadas->isEmpty()) {
        s.sql += QStringLiteral(" and 1 = 0");
    } else {
        QStringList marcas;
        for (int i = 0; i < marcadas->size(); ++i) {
            marcas << QStringLiteral(":m%1").arg(i);
            s.params.insert(QStringLiteral("m%1").arg(i), marcadas->at(i));
        }
        s.sql += QStringLiteral(" and MAT in (%1)").arg(marcas.join(QStringLiteral(", ")));
    }
    static const char *ordens[] = {" order by EMPREGADO", " order by MAT", " order by CARGO", " order by ADMISSAO",
                                   " order by CPF"};
    if (ordem >= 0 && ordem < 5)
        s.sql += QLatin1String(ordens[ordem]);
    return s;
}

QStringList VersoRegistro::linhas(const Ficha &e, const DadosLivro &d, const QHash<QString, QString> &causas)
{
    QStringList l;
    const QString m = rbMargem();
    l << rbRegra()
      << m + QStringLiteral("| ")
             + rbTam(e.texto(QStringLiteral("MAT")) + QStringLiteral(" - ") + e.texto(QStringLiteral("EMPREGADO")), 87)
             + QStringLiteral(" |")
      << rbRegra();

    l << rbTitulo(QStringLiteral(" ALTERACAO DE SALARIO E CARGOS")) << rbInterna() << rbColunasValor(QStringLiteral(" MOTIVO"))
      << rbInterna();
    for (const Ficha &s : d.salarios) {
        const double v = s.valor(QStringLiteral("VALOR"));
        l << textosEmColunas({{1, m + QStringLiteral("| ") + rbData(s, "DATA", 10) + QStringLiteral(" | ")},
                        {20, rbTam(s.texto(QStringLiteral("DESCRICAO")), 57) + QStringLiteral(" | ")},
                        {80, v > 0 ? textoValor(v) + QStringLiteral(" |") : rbEsp(15) + QLatin1Char('|')}});
    }
    l << rbRegra() << rbRegra();

    l << rbTitulo(QStringLiteral(" CONTRIBUICAO SINDICAL")) << rbInterna() << rbColunasValor(QStringLiteral(" DESCRICAO"))
      << rbInterna();
    for (const Ficha &c : d.contribuicoes)
        l << textosEmColunas({{1, m + QStringLiteral("| ") + rbData(c, "DATAP", 10) + QStringLiteral(" | ")},
                        {20, rbTam(c.texto(QStringLiteral("DESCRICAO")), 57) + QStringLiteral(" | ")},
                        {80, textoValor(c.valor(QStringLiteral("VALOR"))) + QStringLiteral(" |")}});
    l << rbRegra() << rbRegra();

    l << rbTitulo(QStringLiteral(" AFASTAMENTOS ACIDENTES OU DOENCAS")) << rbInterna()
      << m + QLatin1Char('|') + rbTam(QStringLiteral("   AFASTAMENTO"), 44) + QLatin1Char('|')
             + rbTam(QStringLiteral("   RETORNO"), 44) + QLatin1Char('|')
      << rbInterna();
    for (const Ficha &a : d.afastamentos)
        l << textosEmColunas({{1, m + QStringLiteral("| ") + rbData(a, "AFI", 12) + QLatin1Char(' ')},
                        {19, rbData(a, "AFICA", 2) + QLatin1Char(' ')},
                        {22, rbCausa(causas, a.texto(QStringLiteral("AFICA")), 27) + QStringLiteral(" | ")},
                        {52, rbData(a, "AFF", 12) + QLatin1Char(' ')},
                        {64, rbData(a, "AFFCA", 2) + QLatin1Char(' ')},
                        {67, rbCausa(causas, a.texto(QStringLiteral("AFFCA")), 27) + QStringLiteral(" | ")}});
    l << rbRegra() << rbRegra();

    l << rbTitulo(QStringLiteral(" FERIAS E FALTAS CONCEDIDAS NO PERIODO")) << rbInterna()
      << m + QLatin1Char('|') + rbEsp(20) + QStringLiteral("GOZO") + rbEsp(18) + QLatin1Char('|') + rbEsp(20)
             + QStringLiteral("PERIODO") + rbEsp(19) + QLatin1Char('|')
      << rbInterna();
    for (int i = 0; i < d.ferias.size(); ++i) {
        const Ficha &f = d.ferias.at(i);
        l << textosEmColunas({{1, m + QLatin1Char('|') + rbEsp(8) + rbData(f, "DFI", 12) + QStringLiteral("  a  ")},
                        {31, rbData(f, "DFF", 12) + rbEsp(7) + QLatin1Char('|') + rbEsp(8)},
                        {59, rbData(f, "PFI", 12) + QStringLiteral("  a  ")},
                        {76, rbData(f, "PFF", 12) + rbEsp(9) + QLatin1Char('|')}});
        for (const Ficha &falta : d.faltasFerias.value(i))
            l << rbFalta(falta);
    }
    l << rbRegra();

    l << rbTitulo(QStringLiteral(" FALTAS NO PERIODO")) << rbInterna();
    for (const Ficha &falta : d.faltas)
        l << rbFalta(falta);
    l << rbRegra() << rbRegra();

    l << rbTitulo(QStringLiteral(" OBSERVACOES")) << rbInterna();
    for (int i = 0; i < 5; ++i)
        l << rbTitulo(QString());
    l << rbRegra() << rbRegra();

    const QString pontos(37, QLatin1Char('.'));
    const QString demissao = e.texto(QStringLiteral("DEMISSAO"));
    l << m + QStringLiteral("| Recebi os seguintes documentos que me pertencem : ") + pontos + QStringLiteral(" |")
      << m + QStringLiteral("| ") + QString(87, QLatin1Char('.')) + QStringLiteral(" |")
      << m + QLatin1Char('|') + rbEsp(33) + QStringLiteral("Data da Demissao: ")
             + (demissao.trimmed().isEmpty() ? pontos : rbTam(demissao, 37)) + QStringLiteral(" |")
      << rbTitulo(QString())
      << m + QLatin1Char('|') + rbEsp(39) + QStringLiteral("Assinatura: ") + pontos + QStringLiteral(" |")
      << rbRegra();
    return l;
}

void VersoRegistro::escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &)
{
    const QStringList l = linhas(empregado, dados ? dados(empregado) : DadosLivro{}, causas);
    // Lines past the page go on to a page of their own under the employee's heading.
    constexpr int cabecalho = 3;
    int linha = 1;
    for (int i = 0; i < l.size(); ++i) {
        if (linha > linhasPagina) {
            job.newPage();
            for (linha = 1; linha <= cabecalho; ++linha)
                job.print(linha, 1, l.at(linha - 1));
        }
        job.print(linha++, 1, l.at(i));
    }
}

void VersoRegistro::escreveRodada(kx::print::TextPrintJob &job, const QList<Ficha> &empregados, const Ficha &empresa)
{
    // Every employee's sheet ends with a new page, the last one's too.
    for (const Ficha &e : empregados) {
        escreveEmpregado(job, e, empresa);
        job.newPage();
    }
}

// ---------------------------------------------------------------- front

namespace {

QString enderecoLinha(const Ficha &f, const char *uf, const QString &antesUf, const QString &antesCep, bool comCep)
{
    auto a = [&f](const char *c) { return f.aparado(QLatin1String(c)); };
    QString s = a("ENDERECO") + QStringLiteral(", ") + a("NUMERO") + QLatin1Char(' ') + a("COMPLEMENTO") + QStringLiteral(" - ")
                + a("BAIRRO") + QStringLiteral(" - ") + a("CIDADE") + antesUf + a(uf);
    if (comCep)
        s += antesCep + a("CEP");
    return s;
}

QString nacionalidadeDe(const Ficha &e, const TabelasLivro &t)
{
    return t.nacionalidades.value(e.aparado(QStringLiteral("CODNAC")), QStringLiteral("Brasileira"));
}

std::optional<QString> escolaridadeDe(const Ficha &e, const TabelasLivro &t)
{
    const QString gi = e.aparado(QStringLiteral("GI"));
    const auto it = t.escolaridades.constFind(gi);
    if (gi.isEmpty() || it == t.escolaridades.cend())
        return std::nullopt;
    return gi + QStringLiteral("- ") + *it;
}

} // namespace

TextosFrente textosFrente(const Ficha &e, const Ficha &empresa, const DadosLivro &d, const TabelasLivro &t)
{
    TextosFrente x;
    x.cargo = e.aparado(QStringLiteral("CARGO"));
    const double sb = e.valor(QStringLiteral("SB"));
    if (sb > 0) {
        x.valorSalario = textoValor(sb);
        x.extensoSalario = extensoImpresso(sb).trimmed();
    }
    x.unidade = e.texto(QStringLiteral("COD_SALARIO")) == QLatin1String("M") ? QStringLiteral("Mês") : QStringLiteral("Hora");
    x.textosHorario = QStringList(6, QString());
    // An intermittent contract has no fixed days or hours.
    if (e.texto(QStringLiteral("TIPO_CONTR")) != QLatin1String("4")) {
        x.textosHorario = {QStringLiteral("no seguinte horário de trabalho:"), QStringLiteral("das "), QStringLiteral("às"),
                           QStringLiteral("horas, com"), QStringLiteral("minutos de intervalo"),
                           QStringLiteral("para repouso e alimentação.")};
        if (t.horario)
            if (const std::optional<Horario> h = t.horario(e.texto(QStringLiteral("LETRA")))) {
                x.entrada = h->entrada;
                x.saida = h->saida;
                x.minutosIntervalo = h->minutosIntervalo;
                x.inicioIntervalo = h->inicioIntervalo;
                x.fimIntervalo = h->fimIntervalo;
            }
    }
    const QDate admissao = e.data(QStringLiteral("ADMISSAO"));
    const QString adm = admissao.toString(QStringLiteral("dd/MM/yyyy"));
    x.diaAdmissao = adm.left(2);
    x.mesAdmissao = admissao.isValid() ? MostraMes(admissao).trimmed() : QString();
    x.anoAdmissao = adm.mid(6, 4);
    x.localData = empresa.aparado(QStringLiteral("CIDADE")) + QStringLiteral(" - ") + empresa.aparado(QStringLiteral("ESTADO"))
                  + QStringLiteral(", ") + x.diaAdmissao + QStringLiteral(" de ") + x.mesAdmissao + QStringLiteral(" de ")
                  + x.anoAdmissao;
    x.nacionalidade = nacionalidadeDe(e, t);
    x.naturalidade = e.aparado(QStringLiteral("NATURALI")) + QLatin1Char('-') + e.aparado(QStringLiteral("UFNAT"));
    const QDate nasc = e.data(QStringLiteral("DAT_NAS"));
    const QString n = nasc.toString(QStringLiteral("dd/MM/yyyy"));
    x.diaNascimento = n.left(2);
    x.mesNascimento = nasc.isValid() ? MostraMes(nasc).trimmed() : QString();
    x.anoNascimento = n.mid(6, 4);
    x.escolaridade = escolaridadeDe(e, t).value_or(QString());
    x.pai = e.texto(QStringLiteral("PAI"));
    x.mae = e.texto(QStringLiteral("MAE"));
    x.residencia = enderecoLinha(e, "UF", QStringLiteral(" - "), QString(), false);
    if (!d.dependentes.isEmpty()) {
        x.dependentes << QStringLiteral("Beneficiários: ");
        for (const Ficha &dep : d.dependentes)
            x.dependentes << QStringLiteral("Nome: ") + dep.aparado(QStringLiteral("NOME")) + QStringLiteral("  - Data Nasc.: ")
                                 + dep.texto(QStringLiteral("DT_NASC"));
    }
    x.dependentes << QString() << QStringLiteral("Observações: ") + e.aparado(QStringLiteral("OBSERVACOES"));
    return x;
}

namespace {

// The band's own coordinates: the page's 10 mm margins.
constexpr double MargemA4 = 38;

const ReportFont &fRot()
{
    static const ReportFont f = arial(11);
    return f;
}
const ReportFont &fDado()
{
    static const ReportFont f = arial(13, true);
    return f;
}

void rotulos(ReportDocument &doc, double y, std::initializer_list<std::pair<double, QString>> textos,
             const ReportFont &f = fRot())
{
    for (const auto &[x, t] : textos)
        doc.text(x, y, t, f);
}

void caixaLinhas(ReportDocument &doc, double x1, double x2, double y1, double y2)
{
    doc.box(QRectF(QPointF(x1, y1), QPointF(x2, y2)));
}

} // namespace

void frenteRegistro(ReportDocument &doc, const Ficha &e, const Ficha &empresa, const DadosLivro &d, const TabelasLivro &t)
{
    const TextosFrente x = textosFrente(e, empresa, d, t);
    doc.newPage();
    doc.setOrigin(QPointF(MargemA4, MargemA4));
    auto c = [&e](const char *col) { return e.texto(QLatin1String(col)); };
    const ReportFont bold8 = arial(11, true);
    const ReportFont dado8 = arial(11, true);

    doc.text(181, 7, QStringLiteral("REGISTRO DE EMPREGADO"), arial(21, true));
    doc.text(101, 34, QStringLiteral("CARACTERISTICAS FÍSICAS"), bold8);
    doc.text(492, 34, QStringLiteral("VISTO DA FISCALIZAÇÃO"), fRot());
    doc.box(QRectF(303, 47, 97, 113));
    const QImage foto = QImage::fromData(e.bruto(QStringLiteral("FOTO")).toByteArray());
    if (!foto.isNull())
        doc.image(QRectF(304, 48, 95, 111), foto);
    rotulos(doc, 51, {{61, QStringLiteral("Cor :")}, {91, QString(29, QLatin1Char('_'))}});
    const char *fisicas[] = {"Cabelo : ___________________________", "Olhos : ____________________________",
                             "Altura : ____________________________", "Peso : _____________________________",
                             "Sinais : ____________________________"};
    for (int i = 0; i < 5; ++i)
        doc.text(60, 70 + i * 19, QLatin1String(fisicas[i]), fRot());
    doc.text(58, 171, QStringLiteral("Empresa    :"), arial(13));
    doc.text(135, 171, empresa.texto(QStringLiteral("COD_EMP")), fDado());
    doc.text(190, 171, empresa.texto(QStringLiteral("RAZAO_SOCIAL")), fDado());
    doc.text(59, 187, QStringLiteral("CNPJ/CEI  :"), arial(13));
    doc.text(135, 187, empresa.texto(QStringLiteral("CPF_CNPJ")), fDado());

    // The declaration.
    caixaLinhas(doc, 57, 699, 207, 391);
    doc.text(67, 211, c("MAT"), fDado());
    doc.text(120, 211, QStringLiteral("-"), fDado());
    doc.text(131, 211, c("EMPREGADO"), fDado());
    doc.text(576, 211, QStringLiteral(", portador da C. T. P. S."), fRot());
    rotulos(doc, 234, {{67, QStringLiteral("n°")}, {197, QStringLiteral("Série :")}, {289, QStringLiteral("-")},
                       {379, QStringLiteral("C. T. P. S. (Rural) n° __________________ Série ____________")}});
    rotulos(doc, 234, {{87, c("NCTPS")}, {232, c("SCTPS")}, {300, c("ECTPS")}}, fDado());
    rotulos(doc, 256, {{67, QStringLiteral("C. P. F. / CIC n°")}, {307, QStringLiteral(", Título de Eleitor n°")},
                       {499, QStringLiteral("da")}, {571, QStringLiteral("seção e")}, {662, QStringLiteral("zona,")}});
    rotulos(doc, 256, {{151, c("CPF")}, {407, c("TITULO")}, {518, c("TITULO_SECAO")}, {616, c("TITULO_ZONA")}}, fDado());
    rotulos(doc, 279, {{67, QStringLiteral("Célula de Identidade n°")}, {305, QStringLiteral(", foi admitido em, ")},
                       {420, QStringLiteral("de")}, {548, QStringLiteral("de")}, {621, QStringLiteral(", para exercer")}});
    rotulos(doc, 279, {{183, c("CI")}, {392, x.diaAdmissao}, {439, x.mesAdmissao}, {567, x.anoAdmissao}}, fDado());
    rotulos(doc, 302, {{68, QStringLiteral("o cargo de ")}, {425, QStringLiteral("com o salário de R$")}});
    rotulos(doc, 302, {{128, x.cargo}, {528, x.valorSalario}}, fDado());
    rotulos(doc, 323, {{67, QStringLiteral("(")}, {687, QStringLiteral(")")}});
    doc.text(75, 323, x.extensoSalario, fDado());
    doc.text(68, 347, QStringLiteral("por"), fRot());
    rotulos(doc, 347, {{90, x.unidade}, {338, x.entrada}, {420, x.saida}, {552, x.minutosIntervalo}}, fDado());
    rotulos(doc, 347, {{156, x.textosHorario.at(0)}, {315, x.textosHorario.at(1)}, {403, x.textosHorario.at(2)},
                       {493, x.textosHorario.at(3)}, {594, x.textosHorario.at(4)}});
    rotulos(doc, 370, {{66, QStringLiteral("das ")}, {154, QStringLiteral("às")}, {235, x.textosHorario.at(5)}});
    rotulos(doc, 370, {{89, x.inicioIntervalo}, {171, x.fimIntervalo}}, fDado());

    // FGTS.
    caixaLinhas(doc, 57, 699, 395, 458);
    doc.line(QPointF(57, 414), QPointF(699, 414));
    for (double xd : {208.0, 359.0, 529.0})
        doc.line(QPointF(xd, 414), QPointF(xd, 458));
    doc.text(167, 397, QStringLiteral("SITUAÇÃO PERANTE O FUNDO DE GARANTIA DO TEMPO DE SERVIÇO"), bold8);
    rotulos(doc, 416, {{62, QStringLiteral("É Optante ?")}, {246, QStringLiteral("Data da Opção")},
                       {386, QStringLiteral("Data da Retratação")}, {570, QStringLiteral("Banco Depositário")}});
    doc.text(67, 437, QStringLiteral("Sim"), fRot());
    doc.box(QRectF(91, 438, 16, 13));
    doc.text(93, 437, QStringLiteral("X"), fDado());
    doc.text(132, 437, QStringLiteral("Não"), fRot());
    doc.box(QRectF(158, 438, 17, 13));
    doc.text(245, 437, c("ADMISSAO"), fDado());
    doc.text(383, 437, QStringLiteral("_____/_____/_______"), fRot());

    // Nationality, family, PIS.
    caixaLinhas(doc, 57, 699, 462, 781);
    doc.line(QPointF(302, 462), QPointF(302, 781));
    doc.line(QPointF(491, 462), QPointF(491, 781));
    doc.line(QPointF(302, 490), QPointF(700, 490));
    rotulos(doc, 463, {{63, QStringLiteral("Nacionalidade")}});
    doc.text(138, 463, x.nacionalidade, fDado());
    rotulos(doc, 463, {{324, QStringLiteral("QUANDO ESTRANGEIRO")}, {497, QStringLiteral("PROGRAMA DE INTEGRAÇÃO SOCIAL")},
                       {569, QStringLiteral("( PIS )")}},
            bold8);
    rotulos(doc, 485, {{64, QStringLiteral("Filho de ")}, {306, QStringLiteral("Carteira Modelo 19 N°")},
                       {497, QStringLiteral("Cadastrado em ")}});
    doc.memo(QRectF(109, 485, 192, 15), {x.pai}, fDado());
    doc.text(581, 485, c("PIS_CADASTRO"), fDado());
    rotulos(doc, 517, {{64, QStringLiteral("e de")}, {307, QStringLiteral("N° Registro Geral")}, {497, QStringLiteral("sob N°")}});
    doc.memo(QRectF(90, 517, 211, 18), {x.mae}, fDado());
    doc.text(535, 517, c("PIS"), fDado());
    rotulos(doc, 549, {{64, QStringLiteral("nascido em")}, {307, QStringLiteral("Nome do Cônjugue")},
                       {497, QStringLiteral("dep. no Banco")}});
    doc.text(125, 549, x.naturalidade, fDado());
    doc.text(572, 549, c("PIS_BANCO"), fDado());
    rotulos(doc, 564, {{65, QStringLiteral("a")}, {102, QStringLiteral("de")}, {230, QStringLiteral("de")},
                       {497, QStringLiteral("endereço")}});
    rotulos(doc, 564, {{74, x.diaNascimento}, {121, x.mesNascimento}, {248, x.anoNascimento}, {549, c("PIS_AGENCIA")}},
            fDado());
    rotulos(doc, 596, {{64, QStringLiteral("Estado Civil")}, {307, QStringLiteral("Tem filhos brasileiros ?")},
                       {549, QStringLiteral("Banco")}});
    doc.text(123, 596, c("CIVIL"), fDado());
    rotulos(doc, 612, {{64, QStringLiteral("Nome do cônjugue")}, {497, QStringLiteral("Códigos")}});
    rotulos(doc, 638, {{64, QStringLiteral("Grau de Instrução")}, {307, QStringLiteral("Quantos ?")},
                       {549, QStringLiteral("Agência")}});
    doc.memo(QRectF(158, 638, 141, 12), {x.escolaridade}, dado8);
    rotulos(doc, 667, {{64, QStringLiteral("Residência")}, {307, QStringLiteral("Data da chegada ao Brasil :")},
                       {497, QStringLiteral("enderço da agência")}});
    doc.memo(QRectF(120, 667, 179, 33), {x.residencia}, dado8);
    doc.text(307, 683, rbEsp(7) + QStringLiteral("de") + rbEsp(31) + QStringLiteral("de"), fRot());
    rotulos(doc, 720, {{64, QStringLiteral("Cart. Nac. Habilitação N°")}, {307, QStringLiteral("Naturalizado")},
                       {497, QStringLiteral("Obs.:")}});
    doc.text(184, 720, c("CNH"), fDado());
    rotulos(doc, 741, {{64, QStringLiteral("Cert. Militar N°")}, {307, QStringLiteral("Decreto N°")}});
    doc.text(134, 741, c("CRESERVISTA"), fDado());
    doc.box(QRectF(225, 736, 70, 40));
    rotulos(doc, 738, {{227, QStringLiteral("Série")}});
    rotulos(doc, 757, {{227, QStringLiteral("Categ")}});

    // Dependants and remarks, thumb print, place and signature.
    doc.memo(QRectF(59, 783, 531, 152), x.dependentes, dado8);
    doc.box(QRectF(604, 880, 96, 109));
    doc.text(619, 990, QStringLiteral("Polegar Direito"), fRot());
    doc.text(57, 946, x.localData, arial(13));
    doc.text(216, 978, QString(123, QLatin1Char('.')), fRot());
    doc.text(353, 989, QStringLiteral("Assinatura do Empregado"), fRot());
    doc.setOrigin(QPointF());
}

// ---------------------------------------------------------------- card

QStringList listaDuasColunas(const QList<Ficha> &lancamentos)
{
    auto entrada = [](const Ficha &f) {
        const QString data = f.texto(QStringLiteral("DATAP"));
        return QLatin1Char(' ') + data.left(6) + data.mid(8, 2) + QLatin1Char(' ') + f.texto(QStringLiteral("CODCH"))
               + QLatin1Char(' ') + rbTam(f.texto(QStringLiteral("DESCRICAO")), 14) + QLatin1Char(' ')
               + rbTam(f.texto(QStringLiteral("REFERENCIA")), 3) + QLatin1Char(' ')
               + NumberField(f.valor(QStringLiteral("VALOR")), 7, 9);
    };
    const int n = int(lancamentos.size());
    const int h = (n + 1) / 2;
    QStringList l;
    for (int i = 0; i < h; ++i)
        l << rbTam(entrada(lancamentos.at(i)), 45) + rbTam(i + h < n ? entrada(lancamentos.at(i + h)) : QString(), 45);
    if (l.isEmpty())
        l << rbEsp(90);
    return l;
}

QStringList movimentosFicha(const Ficha &e, const DadosLivro &d, const QHash<QString, QString> &causas, bool faltasNasFerias)
{
    QStringList l;
    const QString obs = e.aparado(QStringLiteral("OBSERVACOES"));
    if (!obs.isEmpty())
        l << QStringLiteral("Observações:") << obs << QString(150, QLatin1Char('-'));
    l << QStringLiteral("FERIAS");
    int contadas = 0;
    for (int i = 0; i < d.ferias.size(); ++i) {
        const Ficha &f = d.ferias.at(i);
        l << QStringLiteral("GOZO: ") + rbData(f, "DFI", 12) + QStringLiteral(" a ") + rbData(f, "DFF", 12)
                 + QStringLiteral("        PERÍODO: ") + rbData(f, "PFI", 12) + QStringLiteral(" a ") + rbData(f, "PFF", 12);
        const QList<Ficha> faltas = d.faltasFerias.value(i);
        if (contadas < 12 && faltasNasFerias)
            l << listaDuasColunas(faltas);
        contadas += (int(faltas.size()) + 1) / 2 + 1;
    }
    l << QString() << QStringLiteral("ALTERACÃO DE CARGOS/SALARIOS");
    for (const Ficha &s : d.salarios) {
        const double v = s.valor(QStringLiteral("VALOR"));
        l << (v > 0 ? rbData(s, "DATA", 10) + QLatin1Char(' ') + rbTam(s.aparado(QStringLiteral("DESCRICAO")), 37)
                          + NumberField(v, 12, 14)
                    : rbData(s, "DATA", 10) + QLatin1Char(' ') + s.texto(QStringLiteral("DESCRICAO")));
    }
    l << QString() << QStringLiteral("CONTRIBUICÃO SINDICAL") << listaDuasColunas(d.contribuicoes);
    l << QString() << QStringLiteral("AFASTAMENTOS ACIDENTES OU DOENÇAS");
    for (const Ficha &a : d.afastamentos)
        l << QStringLiteral("AFAST: ") + rbData(a, "AFI", 10) + QStringLiteral(" a ") + rbData(a, "AFF", 10)
                 + QLatin1Char(' ') + rbData(a, "AFICA", 2) + QLatin1Char(' ') + rbCausa(causas, a.texto(QStringLiteral("AFICA")), 35)
                 + QStringLiteral("     RETORNO: ") + rbData(a, "AFF", 12) + QLatin1Char(' ') + rbData(a, "AFFCA", 2)
                 + QLatin1Char(' ') + rbCausa(causas, a.texto(QStringLiteral("AFFCA")), 35);
    return l;
}

namespace {

constexpr double FichaFechamento = 958;  // the closing section's rule
constexpr double FichaPassoLinha = 10;   // a 7 pt line
constexpr double FichaTopoContinuacao = 150;

double fechamentoDependentes(int dependentes)
{
    return 630 + 10.0 * dependentes;
}

// The frame, the title and the closing section every card page has.
void molduraFicha(ReportDocument &doc, const Ficha &e, const QString &causa)
{
    doc.line(QPointF(2, 5), QPointF(716, 5));
    doc.line(QPointF(2, 1030), QPointF(716, 1030));
    doc.line(QPointF(2, 5), QPointF(2, 1030));
    doc.line(QPointF(716, 5), QPointF(716, 1030));
    doc.text(139, 6, QStringLiteral("Ficha de Registro de Empregados"), arial(16, true));
    doc.line(QPointF(2, FichaFechamento), QPointF(716, FichaFechamento));
    doc.text(9, 961, QStringLiteral("Movimentação"), arial(11, true));
    doc.text(206, 961, QStringLiteral("Data Saída:"), fRot());
    doc.text(267, 961, e.texto(QStringLiteral("DEMISSAO")), arial(11, true));
    doc.text(350, 961, QStringLiteral("Cod.Afastamento:"), fRot());
    doc.text(443, 961, causa, arial(11, true));
    doc.text(9, 1001, QString(70, QLatin1Char('.')) + rbEsp(5) + QString(73, QLatin1Char('.')) + rbEsp(5)
                          + QString(78, QLatin1Char('.')),
             fRot());
    doc.text(65, 1017, QStringLiteral("Assinatura Empregador") + rbEsp(25) + QStringLiteral("Assinatura Empregado(Admissão)")
                           + rbEsp(25) + QStringLiteral("Assinatura Empregado (Demissão)"),
             fRot());
}

} // namespace

int movimentosNaFicha(int dependentes)
{
    const double topo = fechamentoDependentes(dependentes) + 8;
    return std::max(0, int((FichaFechamento - topo) / FichaPassoLinha));
}

void fichaRegistro(ReportDocument &doc, const Ficha &e, const Ficha &empresa, const DadosLivro &d, const TabelasLivro &t,
                   bool faltasNasFerias, const QDateTime &agora)
{
    auto c = [&e](const char *col) { return e.texto(QLatin1String(col)); };
    auto a = [&empresa](const char *col) { return empresa.texto(QLatin1String(col)); };
    const ReportFont b8 = arial(11, true), b10 = arial(13, true), r7 = arial(9);
    const TextosFrente x = textosFrente(e, empresa, d, t);
    const QString causa = t.causas.value(e.aparado(QStringLiteral("CAUSA")));
    doc.newPage();
    doc.setOrigin(QPointF(MargemA4, MargemA4));
    molduraFicha(doc, e, causa);

    doc.line(QPointF(525, 5), QPointF(525, 133));
    doc.text(594, 98, QStringLiteral("Autenticação"), fRot());
    doc.text(9, 26, QStringLiteral("Empresa  :"), b8);
    doc.text(72, 26, a("COD_EMP"), fRot());
    doc.text(112, 26, QStringLiteral("-"), fRot());
    doc.text(123, 26, a("RAZAO_SOCIAL"), fRot());
    doc.text(9, 42, QStringLiteral("CNPJ/CEI  :"), b8);
    doc.text(72, 42, a("CPF_CNPJ"), fRot());
    doc.text(9, 59, QStringLiteral("Endereço :"), b8);
    doc.memo(QRectF(73, 59, 440, 28), {enderecoLinha(empresa, "ESTADO", QStringLiteral(" / "), QStringLiteral(" - CEP: "), true)},
             fRot());
    doc.text(300, 88, QStringLiteral("CNAE:"), b8);
    doc.text(339, 88, a("ATIVI"), fRot());
    doc.text(436, 88, QStringLiteral("IBGE:"), b8);
    rotulos(doc, 98, {{9, QStringLiteral("Data Emissão:")}, {82, agora.date().toString(QStringLiteral("dd/MM/yyyy"))},
                      {153, QStringLiteral("Hora:")}, {185, agora.time().toString(QStringLiteral("hh:mm"))}});
    doc.line(QPointF(2, 113), QPointF(717, 113));
    doc.line(QPointF(132, 113), QPointF(132, 302));
    doc.text(137, 115, QStringLiteral("Nome:"), b8);
    doc.text(177, 115, c("EMPREGADO"), b10);
    doc.text(536, 115, QStringLiteral("Matrícula:"), b8);
    doc.text(595, 115, c("MAT"), b10);
    doc.line(QPointF(132, 132), QPointF(717, 132));
    doc.box(QRectF(18, 130, 97, 113));
    rotulos(doc, 136, {{138, QStringLiteral("Filiação:")}, {198, QStringLiteral("Pai:")}});
    doc.text(223, 136, c("PAI"), b8);
    doc.text(192, 154, QStringLiteral("Mãe:"), fRot());
    doc.text(222, 154, c("MAE"), b8);
    doc.line(QPointF(132, 170), QPointF(717, 170));
    rotulos(doc, 173, {{138, QStringLiteral("CTPS/N°:")}, {266, QStringLiteral("CTPS/Série:")}, {397, QStringLiteral("CTPS/UF:")},
                       {514, QStringLiteral("CTPS Data Emissão:")}});
    rotulos(doc, 173, {{187, c("NCTPS")}, {328, c("SCTPS")}, {449, c("ECTPS")}, {617, c("DCTPS")}}, b8);
    rotulos(doc, 190, {{139, QStringLiteral("Carteira Reservista:")}, {400, QStringLiteral("Categoria:")}});
    doc.text(240, 190, c("CRESERVISTA"), b8);
    rotulos(doc, 210, {{139, QStringLiteral("Título Eleitoral:")}, {335, QStringLiteral("Zona:")}, {495, QStringLiteral("Seção:")}});
    rotulos(doc, 210, {{214, c("TITULO")}, {369, c("TITULO_ZONA")}, {535, c("TITULO_SECAO")}}, b8);
    rotulos(doc, 229, {{139, QStringLiteral("Carteira de Identidade:")}, {363, QStringLiteral("Emissão:")},
                       {500, QStringLiteral("Orgão Emissor:")}});
    rotulos(doc, 229, {{253, c("CI")}, {411, c("CI_EMISSAO")}, {579, c("CI_EMISSOR")}}, b8);
    rotulos(doc, 248, {{140, QStringLiteral("C.P.F.:")}, {276, QStringLiteral("P.I.S.:")}, {439, QStringLiteral("Data Cad.PIS:")}});
    rotulos(doc, 248, {{177, c("CPF")}, {309, c("PIS")}, {509, c("PIS_CADASTRO")}}, b8);
    rotulos(doc, 267, {{140, QStringLiteral("Cart.Motorista:")}, {341, QStringLiteral("Categoria:")},
                       {532, QStringLiteral("Validade:")}});
    doc.text(215, 267, c("CNH"), b8);
    doc.text(141, 286, QStringLiteral("CBO:"), fRot());
    doc.text(172, 286, c("CBO"), b8);
    doc.line(QPointF(2, 301), QPointF(717, 301));
    doc.line(QPointF(2, 321), QPointF(717, 321));

    rotulos(doc, 325, {{11, QStringLiteral("Data de Nascimento:")}, {314, QStringLiteral("Estado Civil:")},
                       {445, QStringLiteral("Grau de Instrução:")}});
    const QString escolaridade = escolaridadeDe(e, t).value_or(c("GI"));
    rotulos(doc, 325, {{115, c("DAT_NAS")}, {377, c("CIVIL")}, {540, escolaridade}}, b8);
    rotulos(doc, 343, {{69, QStringLiteral("Conjuge:")}, {491, QStringLiteral("Telefone:")}});
    rotulos(doc, 343, {{116, c("CONJUGE")}, {541, c("FONE")}}, b8);
    rotulos(doc, 362, {{11, QStringLiteral("Local Nascimento    :")}, {302, QStringLiteral("Nacionalidade:")},
                       {506, QStringLiteral("Sexo:")}});
    const QString sexo = c("SEXO") == QLatin1String("1") ? QStringLiteral("Masculino") : QStringLiteral("Feminino");
    rotulos(doc, 362, {{116, x.naturalidade}, {377, x.nacionalidade}, {540, sexo}}, b8);
    rotulos(doc, 381, {{11, QStringLiteral("Cor                           :")}, {339, QStringLiteral("Altura:")},
                       {506, QStringLiteral("Peso:")}});
    doc.text(117, 381, t.racas.value(e.aparado(QStringLiteral("RACA")), c("RACA")), b8);
    rotulos(doc, 400, {{11, QStringLiteral("Cabelos                   :")}, {340, QStringLiteral("Olhos:")},
                       {491, QStringLiteral("Defeitos:")}});
    doc.text(12, 418, QStringLiteral("Endereço Atual       :"), fRot());
    doc.memo(QRectF(117, 418, 526, 34), {enderecoLinha(e, "UF", QStringLiteral(" / "), QStringLiteral(" - CEP:"), true)}, b8);
    doc.line(QPointF(2, 454), QPointF(717, 454));
    doc.text(11, 457, QStringLiteral("Quadro Estrangeiro"), b8);
    rotulos(doc, 475, {{11, QStringLiteral("Naturalizado:")}, {153, QStringLiteral("Filhos Brasileiros:")},
                       {276, QStringLiteral("Nº de Filhos:")}, {380, QStringLiteral("Data de Chegada:")},
                       {540, QStringLiteral("Nº Cart.Mod.19:")}});
    rotulos(doc, 494, {{11, QStringLiteral("Nº Reg.Geral:")}, {141, QStringLiteral("Validade Cart.Ident.:")},
                       {321, QStringLiteral("Tipo de Visto:")}, {471, QStringLiteral("Validade Carteira de Trabalho:")}});
    doc.line(QPointF(2, 510), QPointF(717, 510));
    rotulos(doc, 513, {{13, QStringLiteral("Data de Admissão:")}, {261, QStringLiteral("Data Opção FGTS:")},
                       {460, QStringLiteral("Forma de Pagamento:")}});
    rotulos(doc, 513, {{110, c("ADMISSAO")}, {357, c("ADMISSAO")}}, b8);
    rotulos(doc, 532, {{45, QStringLiteral("Cargo Atual:")}, {262, QStringLiteral("Salario Contratual:")},
                       {490, QStringLiteral("Tipo de Salário:")}});
    const double sb = e.valor(QStringLiteral("SB"));
    const QString tipo = c("COD_SALARIO") == QLatin1String("M") ? QStringLiteral("Mensalista") : QStringLiteral("Horista");
    rotulos(doc, 532, {{111, c("CARGO")}, {356, sb > 0 ? NumberField(sb, 12, 14) : QString()}, {570, tipo}}, b8);
    rotulos(doc, 551, {{31, QStringLiteral("Local Trabalho:")}, {283, QStringLiteral("Membro CIPA:")}});
    doc.text(111, 551, a("CIDADE"), b8);
    doc.text(356, 551, QStringLiteral("Não"), b8);
    doc.text(3, 568, QStringLiteral("Jornada de Trabalho:"), fRot());
    QStringList codigos;
    for (const char *col : {"LETRA", "LETRA2", "LETRA3", "LETRA4", "LETRA5", "LETRA6", "LETRA7"})
        codigos << c(col);
    doc.text(112, 568, SemanaTrabalho(codigos, t.horario).linhaFicha(), b8);
    doc.line(QPointF(2, 585), QPointF(717, 585));
    doc.text(10, 589, QStringLiteral("Dependentes"), b8);
    rotulos(doc, 589, {{177, QStringLiteral("Nome")}, {311, QStringLiteral("Dt.Nasc.")}});
    QStringList deps;
    for (const Ficha &dep : d.dependentes)
        deps << rbTam(dep.texto(QStringLiteral("NOME")), 36) + dep.texto(QStringLiteral("DT_NASC"));
    const int nDeps = int(deps.size());
    const double fechamento = fechamentoDependentes(nDeps);
    for (int i = 0; i < nDeps; ++i)
        doc.text(116, 608 + 10 * i, deps.at(i), b8);
    doc.line(QPointF(3, fechamento), QPointF(717, fechamento));

    // The movements; what does not fit above the closing section goes on
    // to further card pages.
    const QStringList movimentos = movimentosFicha(e, d, t.causas, faltasNasFerias);
    int i = 0;
    double y = fechamento + 8;
    int cabem = movimentosNaFicha(nDeps);
    while (true) {
        for (int n = 0; n < cabem && i < movimentos.size(); ++n, ++i, y += FichaPassoLinha)
            doc.text(10, y, movimentos.at(i), r7);
        if (i >= movimentos.size())
            break;
        doc.newPage();
        molduraFicha(doc, e, causa);
        doc.text(9, 26, QStringLiteral("Nome:"), b8);
        doc.text(49, 26, c("EMPREGADO"), b10);
        doc.text(536, 26, QStringLiteral("Matrícula:"), b8);
        doc.text(595, 26, c("MAT"), b10);
        doc.line(QPointF(2, 44), QPointF(717, 44));
        doc.text(10, 48, QStringLiteral("Movimentação (continuação)"), b8);
        y = FichaTopoContinuacao;
        cabem = int((FichaFechamento - FichaTopoContinuacao) / FichaPassoLinha);
    }
    doc.setOrigin(QPointF());
}

} // namespace kx::payroll::documentos
