#include "payroll/TerminationPrint.h"

#include "common/TextRoutines.h"

using kx::report::ReportDocument;
using kx::report::ReportFont;
using kx::report::TextAlign;

namespace kx::payroll::rescisao {

namespace {

constexpr double EsqTrct = 30, DirTrct = 764, LarguraTrct = DirTrct - EsqTrct;

ReportFont fonteTrct(int altura, bool negrito = false)
{
    return {QStringLiteral("DejaVu Sans"), altura, negrito, false};
}

QString dataTrct(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Boxes of the model: a caption in small letters at the top, the value under it.
class Folha
{
public:
    explicit Folha(ReportDocument &doc) : m_doc(doc) {}

    void texto(double x, double y, const QString &t, const ReportFont &f, TextAlign a = TextAlign::Left)
    {
        if (!t.isEmpty())
            m_doc.text(x, y, t, f, a);
    }
    // A shaded band with the section's title.
    double secao(double y, const QString &titulo)
    {
        m_doc.fill(QRectF(EsqTrct, y, LarguraTrct, 14), QColor(220, 220, 220));
        m_doc.box(QRectF(EsqTrct, y, LarguraTrct, 14));
        texto((EsqTrct + DirTrct) / 2, y + 2, titulo, fonteTrct(10, true), TextAlign::Center);
        return y + 14;
    }
    // Boxes side by side from the left margin, widths in parts of the line.
    struct Campo
    {
        double largura;
        QString legenda, valor;
    };
    double linha(double y, const QList<Campo> &campos, double altura = 26)
    {
        double total = 0;
        for (const Campo &c : campos)
            total += c.largura;
        double x = EsqTrct;
        for (const Campo &c : campos) {
            const double w = LarguraTrct * c.largura / total;
            m_doc.box(QRectF(x, y, w, altura));
            texto(x + 2, y + 1, c.legenda, fonteTrct(7));
            texto(x + 3, y + altura - 14, c.valor, fonteTrct(10));
            x += w;
        }
        return y + altura;
    }
    void memo(const QRectF &r, const QStringList &linhas, const ReportFont &f, TextAlign a = TextAlign::Justify)
    {
        m_doc.memo(r, linhas, f, a);
    }
    ReportDocument &doc() { return m_doc; }

private:
    ReportDocument &m_doc;
};

// A cell of the amounts grid: caption lines on the left, the value at the right.
struct Celula
{
    QStringList legendas;
    QString valor;
};

double grade(Folha &f, double y, const QList<Celula> &celulas, const QString &rubrica, double altura = 28)
{
    const double w = LarguraTrct / 3;
    for (int c = 0; c < 3; ++c) {
        f.doc().box(QRectF(EsqTrct + c * w, y, w, 13));
        f.texto(EsqTrct + c * w + 3, y + 2, rubrica, fonteTrct(8, true));
        f.texto(EsqTrct + (c + 1) * w - 4, y + 2, QStringLiteral("Valor"), fonteTrct(8, true), TextAlign::Right);
    }
    y += 13;
    for (int i = 0; i < celulas.size(); ++i) {
        const double x = EsqTrct + (i % 3) * w;
        const double top = y + (i / 3) * altura;
        f.doc().box(QRectF(x, top, w, altura));
        f.doc().line(QPointF(x + w - 80, top), QPointF(x + w - 80, top + altura), 0.5);
        // Long texts of the numbered lines wrap inside the caption's part of the cell.
        f.memo(QRectF(x + 2, top + 1, w - 84, altura - 2), celulas[i].legendas, fonteTrct(7), TextAlign::Left);
        f.texto(x + w - 3, top + altura / 2 - 6, celulas[i].valor, fonteTrct(9), TextAlign::Right);
    }
    return y + ((celulas.size() + 2) / 3) * altura;
}

QString valorCampoTrct(double v)
{
    return v > 0 ? valorTexto(v) : QString();
}

Celula celula(const ModeloTrct &m, const QString &numero, const QString &nome, const QStringList &extras = {})
{
    Celula c;
    QString primeira = numero + QLatin1Char(' ') + nome;
    c.legendas << primeira;
    for (const QString &e : extras)
        if (!m.legendas.value(e).isEmpty())
            c.legendas << m.legendas.value(e);
    c.valor = valorCampoTrct(m.campo(numero));
    return c;
}

QList<Celula> numeradas(const QList<LinhaNumerada> &linhas, int primeira)
{
    QList<Celula> c;
    for (int i = 0; i < LinhasPorPagina; ++i) {
        if (i < linhas.size())
            c.append({{linhas[i].texto}, valorCampoTrct(linhas[i].valor)});
        else
            c.append({{linhaLivre(primeira + i)}, {}});
    }
    return c;
}

QList<Celula> verbas(const ModeloTrct &m, int pagina)
{
    using namespace legenda;
    const bool primeira = pagina == 1;
    QList<Celula> c;
    if (primeira) {
        c << celula(m, "50", "Saldo de", {Dias50, Faltas50}) << celula(m, "51", "Comissões")
          << celula(m, "52", "Gratificação") << celula(m, "53", "Adic de Insalubridade", {Perc53})
          << celula(m, "54", "Adic de Periculosidade", {Perc54})
          << celula(m, "55", "Adicional Noturno", {Horas55, Perc55})
          << celula(m, "56.1", "Horas Extras", {Horas561, Perc561});
        for (const auto &[numero, titulo, horas] : {std::tuple{"56.2", Titulo562, Horas562},
                                                    std::tuple{"56.3", Titulo563, Horas563}}) {
            Celula h = celula(m, numero, QStringLiteral("Horas Extras"), {horas});
            if (!m.legendas.value(titulo).isEmpty())
                h.legendas[0] = m.legendas.value(titulo);
            c << h;
        }
        c << celula(m, "57", "Gorjetas") << celula(m, "58", "Descanso Semanal Remunerado (DSR)")
          << celula(m, "59", "Reflexo do DSR sobre Salário Variável")
          << celula(m, "60", "Multa Art. 477, § 8º/CLT") << celula(m, "61", "Multa Art. 479/CLT")
          << celula(m, "62", "Salário-Família", {Qtd62, Dias62})
          << celula(m, "63", "13º Salário Proporcional", {Avos63}) << celula(m, "64", "13º Salário Exercício")
          << celula(m, "65", "Férias Proporcionais", {Avos65}) << celula(m, "66", "Férias Vencidas", {Periodo66})
          << celula(m, "68", "Terço Constitucional de Férias")
          << celula(m, "69", "Aviso-Prévio Indenizado", {Aviso69})
          << celula(m, "70", "13º Salário (Aviso-Prévio Indenizado)")
          << celula(m, "71", "Férias (Aviso-Prévio Indenizado)");
    }
    c << numeradas(m.proventosDaPagina(pagina), PrimeiraLinhaProvento);
    if (primeira)
        c << celula(m, "99", "Ajuste do saldo devedor");
    return c;
}

QList<Celula> deducoes(const ModeloTrct &m, int pagina)
{
    QList<Celula> c;
    if (pagina == 1)
        c << celula(m, "100", "Pensão Alimentícia") << celula(m, "101", "Adiantamento Salarial")
          << celula(m, "102", "Adiantamento 13º Salário") << celula(m, "103", "Aviso-Prévio Indenizado")
          << celula(m, "112.1", "Previdência Social") << celula(m, "112.2", "Previdência Social - 13º Salário")
          << celula(m, "114.1", "IRRF") << celula(m, "114.2", "IRRF sobre 13º Salário");
    c << numeradas(m.descontosDaPagina(pagina), PrimeiraLinhaDesconto);
    return c;
}

double identificacao(Folha &f, double y, const CabecalhoRescisao &c)
{
    y = f.secao(y, QStringLiteral("IDENTIFICAÇÃO DO EMPREGADOR"));
    y = f.linha(y, {{2, QStringLiteral("01 CNPJ/CEI"), c.f01}, {5, QStringLiteral("02 Razão Social/Nome"), c.f02}});
    y = f.linha(y, {{5, QStringLiteral("03 Endereço (logradouro, nº, andar, apartamento)"), c.f03},
                    {2, QStringLiteral("04 Bairro"), c.f04}});
    y = f.linha(y, {{3, QStringLiteral("05 Município"), c.f05}, {1, QStringLiteral("06 UF"), c.f06},
                    {1.5, QStringLiteral("07 CEP"), c.f07}, {1.5, QStringLiteral("08 CNAE"), c.f08},
                    {2.5, QStringLiteral("09 CNPJ/CEI Tomador/Obra"), c.f09}});
    y = f.secao(y, QStringLiteral("IDENTIFICAÇÃO DO TRABALHADOR"));
    y = f.linha(y, {{2, QStringLiteral("10 PIS/PASEP"), c.f10}, {5, QStringLiteral("11 Nome"), c.f11}});
    y = f.linha(y, {{5, QStringLiteral("12 Endereço (logradouro, nº, andar, apartamento)"), c.f12},
                    {2, QStringLiteral("13 Bairro"), c.f13}});
    y = f.linha(y, {{3, QStringLiteral("14 Município"), c.f14}, {1, QStringLiteral("15 UF"), c.f15},
                    {1.5, QStringLiteral("16 CEP"), c.f16}, {2, QStringLiteral("17 CTPS (nº, série, UF)"), c.f17},
                    {2, QStringLiteral("18 CPF"), c.f18}});
    y = f.linha(y, {{2, QStringLiteral("19 Data de Nascimento"), c.f19}, {5, QStringLiteral("20 Nome da Mãe"), c.f20}});
    y = f.secao(y, QStringLiteral("DADOS DO CONTRATO"));
    f.doc().box(QRectF(EsqTrct, y, LarguraTrct * 4 / 7, 30));
    f.texto(EsqTrct + 2, y + 1, QStringLiteral("21 Tipo de Contrato"), fonteTrct(7));
    f.memo(QRectF(EsqTrct + 3, y + 9, LarguraTrct * 4 / 7 - 6, 21), {c.f21}, fonteTrct(8), TextAlign::Left);
    f.doc().box(QRectF(EsqTrct + LarguraTrct * 4 / 7, y, LarguraTrct * 3 / 7, 30));
    f.texto(EsqTrct + LarguraTrct * 4 / 7 + 2, y + 1, QStringLiteral("22 Causa do Afastamento"), fonteTrct(7));
    f.memo(QRectF(EsqTrct + LarguraTrct * 4 / 7 + 3, y + 9, LarguraTrct * 3 / 7 - 6, 21), {c.f22}, fonteTrct(8), TextAlign::Left);
    y += 30;
    y = f.linha(y, {{2, QStringLiteral("23 Remuneração Mês Ant."), c.f23}, {2, QStringLiteral("24 Data de Admissão"), c.f24},
                    {2, QStringLiteral("25 Data do Aviso Prévio"), c.f25},
                    {2, QStringLiteral("26 Data de Afastamento"), c.f26},
                    {2, QStringLiteral("27 Cód. afastamento"), c.f27}});
    y = f.linha(y, {{2, QStringLiteral("28 Pensão Alim. (%) (TRCT)"), c.f28},
                    {2, QStringLiteral("29 Pensão Alim. (%) (FGTS)"), c.f29},
                    {4, QStringLiteral("30 Categoria do trabalhador"), c.f30}});
    y = f.linha(y, {{2, QStringLiteral("31 Código Sindical"), c.f31},
                    {2, QStringLiteral("32 CNPJ e Nome da Entidade Sindical Laboral"), c.f32Cnpj},
                    {4, QString(), c.f32Nome}});
    return y;
}

void totais(Folha &f, double y, const ModeloTrct &m, bool ultima)
{
    const double w = LarguraTrct / 3;
    const QString titulos[] = {QStringLiteral("TOTAL BRUTO"), QStringLiteral("TOTAL DEDUÇÕES"),
                               QStringLiteral("VALOR LÍQUIDO")};
    const double valores[] = {m.bruto, m.deducoes, m.liquido};
    for (int i = 0; i < 3; ++i) {
        f.doc().box(QRectF(EsqTrct + i * w, y, w, 24));
        f.texto(EsqTrct + i * w + 3, y + 6, titulos[i], fonteTrct(9, true));
        if (ultima)
            f.texto(EsqTrct + (i + 1) * w - 4, y + 6, valorTexto(valores[i]), fonteTrct(10, true), TextAlign::Right);
    }
    if (!ultima)
        f.texto(DirTrct, y + 28, QStringLiteral("Continua na folha seguinte"), fonteTrct(8), TextAlign::Right);
}

double cabecalhoTermo(Folha &f, double y, const QString &titulo, const CabecalhoRescisao &c, bool sindicato)
{
    f.texto((EsqTrct + DirTrct) / 2, y, titulo, fonteTrct(16, true), TextAlign::Center);
    y += 28;
    y = f.secao(y, QStringLiteral("Empregador"));
    y = f.linha(y, {{2, QStringLiteral("01 CNPJ/CEI"), c.f01}, {5, QStringLiteral("02 Razão Social/Nome"), c.f02}});
    y = f.secao(y, QStringLiteral("Trabalhador"));
    y = f.linha(y, {{2, QStringLiteral("10 PIS/PASEP"), c.f10}, {5, QStringLiteral("11 Nome"), c.f11}});
    y = f.linha(y, {{2, QStringLiteral("17 CTPS (nº, série, UF)"), c.f17}, {2, QStringLiteral("18 CPF"), c.f18},
                    {2, QStringLiteral("19 Data de Nascimento"), c.f19}});
    y = f.linha(y, {{1, QStringLiteral("20 Nome da Mãe"), c.f20}});
    y = f.secao(y, QStringLiteral("Contrato"));
    y = f.linha(y, {{1, QStringLiteral("22 Causa do Afastamento"), c.f22}});
    y = f.linha(y, {{2, QStringLiteral("24 Data de Admissão"), c.f24}, {2, QStringLiteral("25 Data do Aviso Prévio"), c.f25},
                    {2, QStringLiteral("26 Data de Afastamento"), c.f26}, {2, QStringLiteral("27 Cód. Afast."), c.f27},
                    {2, QStringLiteral("29 Pensão Alimentícia (%) (FGTS)"), c.f29}});
    y = f.linha(y, {{1, QStringLiteral("30 Categoria do Trabalhador"), c.f30}});
    if (sindicato) {
        y = f.linha(y, {{2, QStringLiteral("31 Código Sindical"), c.f31},
                        {2, QStringLiteral("32 CNPJ e Nome da Entidade Sindical Laboral"), c.f32Cnpj},
                        {4, QString(), c.f32Nome}});
    }
    return y + 10;
}

// A signature field: the line, its caption and, for the employer, the signer.
double assinaturas(Folha &f, double y, const CabecalhoRescisao &c, bool assistente)
{
    const double meio = (EsqTrct + DirTrct) / 2;
    auto campo = [&f](double x1, double x2, double yy, const QString &legenda, const QString &nome = {}) {
        f.doc().line(QPointF(x1 + 10, yy + 30), QPointF(x2 - 10, yy + 30), 0.7);
        f.texto((x1 + x2) / 2, yy + 33, legenda, fonteTrct(8), TextAlign::Center);
        f.texto((x1 + x2) / 2, yy + 45, nome, fonteTrct(8), TextAlign::Center);
    };
    campo(EsqTrct, meio, y, QStringLiteral("150 Assinatura do empregador ou preposto"), c.signatario);
    campo(meio, DirTrct, y, QStringLiteral("151 Assinatura do trabalhador"));
    y += 62;
    campo(EsqTrct, meio, y, QStringLiteral("152 Assinatura do responsável legal do trabalhador"));
    if (assistente) {
        campo(meio, DirTrct, y, QStringLiteral("153 Carimbo e assinatura do assistente"));
        y += 62;
        f.linha(y, {{1, QStringLiteral("154 Nome do Órgão Homologador"), QString()}}, 30);
        y += 30;
        f.linha(y, {{1, QStringLiteral("155 Ressalvas"), QString()}}, 60);
        y += 60;
    } else {
        y += 62;
    }
    f.linha(y, {{1, QStringLiteral("156 Informações à CAIXA:"), QString()}}, 40);
    return y + 48;
}

void avisos(Folha &f, double y)
{
    f.texto((EsqTrct + DirTrct) / 2, y, QStringLiteral("A ASSISTÊNCIA NO ATO DE RESCISÃO CONTRATUAL É GRATUITA."),
            fonteTrct(9, true), TextAlign::Center);
    f.memo(QRectF(EsqTrct, y + 16, LarguraTrct, 30),
           {QStringLiteral("Pode o trabalhador iniciar ação judicial quanto aos créditos resultantes das relações de "
                           "trabalho até o limite de dois anos após a extinção do contrato de trabalho (Inc. XXIX, "
                           "Art. 7º da Constituição Federal/1988).")},
           fonteTrct(9), TextAlign::Center);
}

} // namespace

QString inscricaoEmpresa(const EmpresaRescisao &e)
{
    const QString cei = PreparaSefip(e.cartorio);
    return cei.size() == 12 ? cei : PreparaSefip(e.cpfCnpj);
}

QString enderecoCompleto(const QString &endereco, const QString &numero, const QString &complemento)
{
    QString t = endereco.trimmed();
    if (!numero.trimmed().isEmpty())
        t += QStringLiteral(", ") + numero.trimmed();
    if (!complemento.trimmed().isEmpty())
        t += QStringLiteral(" - ") + complemento.trimmed();
    return t;
}

QString ctpsTrct(const EmpregadoRescisao &e)
{
    return e.nctps.trimmed() + QLatin1Char('/') + e.sctps.trimmed() + QLatin1Char('-') + e.ectps.trimmed();
}

QString categoriaTrct(const CategoriaRescisao &c)
{
    if (!c.achada)
        return {};
    return StrZero(QString::number(c.codCatAnt), 2) + QStringLiteral(" - ") + c.descricao.trimmed();
}

CabecalhoRescisao cabecalho(const Cadastros &c, const EntradasCabecalho &entradas, DocumentoCausa documento)
{
    const EmpresaRescisao &emp = c.empresa;
    const EmpregadoRescisao &e = c.empregado;
    CabecalhoRescisao h;
    h.f01 = inscricaoEmpresa(emp);
    h.f02 = emp.razaoSocial;
    h.f03 = enderecoCompleto(emp.endereco, emp.numero, emp.complemento);
    h.f04 = emp.bairro;
    h.f05 = emp.cidade;
    h.f06 = emp.estado;
    h.f07 = emp.cep;
    h.f08 = emp.ativi;
    h.f09 = c.tomador;
    h.f10 = e.pis;
    h.f11 = e.nome;
    h.f12 = enderecoCompleto(e.endereco, e.numero, e.complemento);
    h.f13 = e.bairro;
    h.f14 = e.cidade;
    h.f15 = e.uf;
    h.f16 = e.cep;
    h.f17 = ctpsTrct(e);
    h.f18 = e.cpf;
    h.f19 = dataTrct(e.nascimento);
    h.f20 = e.mae;
    h.f21 = tipoContrato(e.tipoContrato);
    h.f22 = entradas.tipoDispensa.trimmed();
    h.f23 = entradas.remuneracao.trimmed();
    h.f24 = dataTrct(e.admissao);
    const DatasTrct datas = datasTrct(e.aviso, e.dtaviso, e.demissao, e.diasAviso, entradas.escolhaData);
    h.f25 = datas.aviso;
    h.f26 = datas.afastamento;
    h.f27 = codigoAfastamento(e.causa, c.causa.codsaque, c.causa.cdFgts2, documento);
    h.f28 = entradas.pensaoTrct.trimmed();
    if (documento == DocumentoCausa::Termos)
        h.f29 = entradas.pensaoFgts.trimmed();
    h.f30 = categoriaTrct(c.categoria);
    if (entradas.comSindicato && c.sindicato.achado) {
        h.f31 = c.sindicato.codent;
        h.f32Cnpj = c.sindicato.cnpjent.trimmed();
        h.f32Nome = c.sindicato.noment.trimmed();
    }
    h.signatario = PreparaSefip(entradas.preposto).trimmed() + QLatin1Char('(')
                   + PreparaSefip(entradas.qualificacao).trimmed() + QLatin1Char(')');
    return h;
}

ReportDocument documentoTrct(const CabecalhoRescisao &c, const ModeloTrct &m, bool complementar)
{
    ReportDocument doc;
    Folha f(doc);
    const int paginas = m.paginas();
    for (int p = 1; p <= paginas; ++p) {
        doc.newPage();
        double y = 24;
        if (complementar)
            f.texto((EsqTrct + DirTrct) / 2, y,
                    QStringLiteral("TERMO DE RESCISÃO DO CONTRATO DE TRABALHO (RESCISÃO COMPLEMENTAR)"),
                    fonteTrct(16, true), TextAlign::Center);
        else
            f.texto((EsqTrct + DirTrct) / 2, y, QStringLiteral("TERMO DE RESCISÃO DO CONTRATO DE TRABALHO"),
                    fonteTrct(19, true), TextAlign::Center);
        if (paginas > 1)
            f.texto(DirTrct, y + 4, QStringLiteral("Folha %1/%2").arg(p).arg(paginas), fonteTrct(8), TextAlign::Right);
        y = identificacao(f, y + 28, c);
        y = f.secao(y + 4, QStringLiteral("DISCRIMINAÇÃO DAS VERBAS RESCISÓRIAS"));
        y = f.secao(y, QStringLiteral("VERBAS RESCISÓRIAS"));
        y = grade(f, y, verbas(m, p), QStringLiteral("Rubrica"));
        y = f.secao(y + 2, QStringLiteral("DEDUÇÕES"));
        y = grade(f, y, deducoes(m, p), QStringLiteral("Desconto"));
        totais(f, y + 2, m, p == paginas);
    }
    return doc;
}

QStringList memoHomologacao(double liquido)
{
    return {QStringLiteral("Foi prestada, gratuitamente, assistência na rescisão do contrato de trabalho, nos termos "
                           "do artigo n.º 477, § 1º, "),
            QStringLiteral("da Consolidação das Leis do Trabalho (CLT), sendo comprovado neste ato o efetivo pagamento "
                           "das verbas rescisórias "),
            QStringLiteral("no corpo do TRCT, no valor líquido de R$ ") + valorTexto(liquido)
                + QStringLiteral(", o qual, devidamente rubricado pelas partes, é parte integrante do presente Termo "
                                 "de Homologação.")};
}

QString memoQuitacao(bool comLiquido, const QString &dataQuitacao, const QString &liquido, const QString &extenso)
{
    if (!comLiquido)
        return QStringLiteral("No dia ____/____/________ foi realizado, nos termos do art. 23 da Instrução "
                              "Normativa/SRT n.º 15/2010, o efetivo pagamento das verbas rescisórias especificadas no "
                              "corpo do TRCT, no valor líquido de R$ ________________,o qual, devidamente rubricado "
                              "pelas partes, é parte integrante do presente Termo de Quitação.");
    return QStringLiteral("No dia ") + dataQuitacao
           + QStringLiteral(" foi realizado, nos termos do art. 23 da Instrução Normativa/SRT n.º 15/2010, o efetivo "
                            "pagamento das verbas rescisórias especificadas no corpo do TRCT, no valor líquido de R$ ")
           + liquido + QLatin1Char('(') + extenso.trimmed() + QLatin1Char(')')
           + QStringLiteral(",o qual, devidamente rubricado pelas partes, é parte integrante do presente Termo de "
                            "Quitação.");
}

ReportDocument documentoHomologacao(const CabecalhoRescisao &c, const QStringList &memo)
{
    ReportDocument doc;
    Folha f(doc);
    doc.newPage();
    double y = cabecalhoTermo(f, 30, QStringLiteral("TERMO DE HOMOLOGAÇÃO DO CONTRATO DE TRABALHO"), c, true);
    f.memo(QRectF(EsqTrct, y, LarguraTrct, 60), {memo.join(QString())}, fonteTrct(10));
    y += 66;
    f.memo(QRectF(EsqTrct, y, LarguraTrct, 30),
           {QStringLiteral("As partes assistidas no presente ato de rescisão contratual foram identificadas como "
                           "legítimas conforme previsto na Instrução Normativa/SRT n.º 15/2010.")},
           fonteTrct(10));
    y += 34;
    f.memo(QRectF(EsqTrct, y, LarguraTrct, 20),
           {QStringLiteral("Fica ressalvado o direito de o trabalhador pleitear judicialmente os direitos informados no "
                           "campo 155, abaixo.")},
           fonteTrct(10));
    y += 30;
    f.texto((EsqTrct + DirTrct) / 2, y,
            QStringLiteral("____________________,   _____ de _______________________ de ________."), fonteTrct(10),
            TextAlign::Center);
    y = assinaturas(f, y + 20, c, true);
    avisos(f, y);
    return doc;
}

ReportDocument documentoQuitacao(const CabecalhoRescisao &c, const QString &memo)
{
    ReportDocument doc;
    Folha f(doc);
    doc.newPage();
    double y = cabecalhoTermo(f, 30, QStringLiteral("TERMO DE QUITAÇÃO DE RESCISÃO DO CONTRATO DE TRABALHO"), c,
                              false);
    f.memo(QRectF(EsqTrct, y, LarguraTrct, 30),
           {QStringLiteral("Foi realizada a rescisão do contrato de trabalho do trabalhador acima qualificado, nos "
                           "termos do artigo n.º 477 da Consolidação das Leis do Trabalho (CLT).")},
           fonteTrct(10));
    y += 36;
    f.memo(QRectF(EsqTrct, y, LarguraTrct, 60), {memo}, fonteTrct(10));
    y += 70;
    f.texto((EsqTrct + DirTrct) / 2, y,
            QStringLiteral("____________________/___, ____ de _______________________ de _______."), fonteTrct(10),
            TextAlign::Center);
    y = assinaturas(f, y + 20, c, false);
    avisos(f, y);
    return doc;
}

} // namespace kx::payroll::rescisao
