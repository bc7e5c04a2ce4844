#include "fiscal/GeradorSintegra.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "fiscal/FiscalPeriodo.h"
#include "fiscal/FiscalTabelas.h"
#include "fiscal/SintegraLayout.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"

#include <QDateTime>

namespace kx::fiscal {

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString texto(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString();
}

double numero(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asDouble();
}

double positivo(double v)
{
    return v > 0 ? v : 0;
}

// The CFOP as the records take it: normalised, its first four characters.
QString cfop(const QString &cf)
{
    return PreparaSefip(cf).left(4);
}

QString normal(const QString &t)
{
    return PreparaSefip(t);
}

QDateTime meiaNoite(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

// Two selects walked together by a key: the entry row goes first when its
// key is filled and not after the exit row's; an exhausted one leaves the
// rest to the other.
bool primeiroDasEntradas(const Query &e, const Query &s, const QString &chave)
{
    if (e.eof())
        return false;
    if (s.eof())
        return true;
    const QString ce = e.asString(chave).trimmed();
    return !ce.isEmpty() && QString::compare(ce, s.asString(chave).trimmed()) <= 0;
}

void mensagem(const QString &texto)
{
    kx::ui::dialogs().message(kx::ui::MessageKind::Plain, texto);
}

} // namespace

bool perguntaInventario(const QString &dataFinal)
{
    return dataFinal.left(5) == QLatin1String("31/12");
}

GeradorSintegra::GeradorSintegra(const LivrosSintegra &livros, const OpcoesSintegra &opcoes)
    : m_livros(livros)
    , m_opcoes(opcoes)
{
}

ArquivoSintegra GeradorSintegra::gera()
{
    m_arquivo = {};
    m_seriesSemEcf.clear();
    m_inicio = dataDoTexto(m_livros.dataInicial);
    m_fim = dataDoTexto(m_livros.dataFinal);
    m_empresa = DM->OS_Empresas->value(QStringLiteral("COD_EMP"));
    m_mipi = texto(DM->OS_Empresas, "MIPI").trimmed() == QLatin1String("S");
    m_mprod = texto(DM->OS_Empresas, "MPROD").trimmed() == QLatin1String("S");
    for (const QString &t : sintegra::tiposTotalizados())
        m_arquivo.contagem.insert(t, 0);
    carregaProdutos();

    registro10e11();
    pass50();
    if (m_mipi)
        pass51();
    if (m_mprod)
        pass54();
    pass60();
    pass61();
    pass70();
    pass71();
    if (m_opcoes.inventario)
        pass74e75();
    else if (m_mprod && m_arquivo.contagem.value(QStringLiteral("54")) > 0)
        pass75Movimento();
    registro90();
    return m_arquivo;
}

// --- run state ----------------------------------------------------------------

void GeradorSintegra::carregaProdutos()
{
    kx::data::reabre(DM->FS_Produto, {QStringLiteral("SELECT * FROM F_Produto\nwhere cod_emp = :emp"),
                                      {{QStringLiteral("emp"), m_empresa}}});
    m_produtos.clear();
    Dataset *p = DM->FS_Produto;
    for (p->first(); !p->eof(); p->next()) {
        Produto prod;
        prod.descricao = texto(p, "DESCRICAO");
        prod.unidade = texto(p, "UNIDADE");
        prod.ncm = texto(p, "COD_NCM");
        prod.alIcms = numero(p, "AL_ICMS");
        prod.alIpi = numero(p, "AL_IPI");
        prod.reducao = numero(p, "AL_RED_BC");
        prod.bcSt = numero(p, "BCICMS_ST");
        m_produtos.insert(texto(p, "COD_PRODUTO").trimmed(), prod);
    }
    p->first();
}

void GeradorSintegra::escreve(const QString &tipo, const kx::arquivo::Valores &valores)
{
    const kx::arquivo::Registro r = sintegra::registro(tipo, valores);
    if (!r.cabe()) {
        // The state's validator refuses a record off by one character: the
        // value is cut to its field and the user told which.
        QStringList campos;
        for (const QString &c : r.naoCabem)
            campos << c + QStringLiteral(" \"") + valores.value(c).toString().trimmed() + QLatin1Char('"');
        m_arquivo.erros << QStringLiteral("Registro %1: valor maior que o campo, cortado: %2")
                               .arg(tipo, campos.join(QStringLiteral(", ")));
    }
    m_arquivo.registros << r.texto;
}

void GeradorSintegra::conta(const QString &tipo)
{
    ++m_arquivo.contagem[tipo];
}

void GeradorSintegra::passo(int feito, int total)
{
    if (progresso)
        progresso(total > 0 ? feito * 100 / total : 100);
}

Dataset *GeradorSintegra::documentos(Lado lado) const
{
    return lado == Lado::Entrada ? DM->FS_Entrada : DM->FS_Saida;
}

Dataset *GeradorSintegra::linhas(Lado lado) const
{
    return lado == Lado::Entrada ? DM->FS_Entrada_Sitr : DM->FS_Saida_Sitr;
}

void GeradorSintegra::carregaLinhas(Lado lado)
{
    const auto &carrega = lado == Lado::Entrada ? m_livros.atualizaEntrada : m_livros.atualizaSaida;
    if (carrega)
        carrega();
}

void GeradorSintegra::abreNoPeriodo(Query &entradas, Query &saidas, const QString &sql) const
{
    abreNoPeriodo(entradas, sql, Lado::Entrada);
    abreNoPeriodo(saidas, sql, Lado::Saida);
}

void GeradorSintegra::abreNoPeriodo(Query &q, QString sql, Lado lado) const
{
    const bool entrada = lado == Lado::Entrada;
    const std::pair<const char *, const char *> nomes[] = {
        {"{DOC}", entrada ? "F_ENTRADA" : "F_SAIDA"},
        {"{ITENS}", entrada ? "F_ENTRADA_PRODUTOS" : "F_SAIDA_PRODUTOS"},
        {"{LINHAS}", entrada ? "F_ENTRADA_SITR" : "F_SAIDA_SITR"},
        {"{PARTICIPANTE}", entrada ? "F_FORNECEDOR" : "F_CLIENTE"},
        {"{ID}", entrada ? "ID_ENTRADA" : "ID_SAIDA"},
        {"{CODIGO}", entrada ? "COD_FORNECEDOR" : "COD_CLIENTE"},
        {"{COD_DOC}", entrada ? "COD_FOR" : "COD_CLI"},
        {"{DATA}", entrada ? "DATAE" : "DATAS"}};
    for (const auto &[marca, nome] : nomes)
        sql.replace(QLatin1String(marca), QLatin1String(nome));
    q.setSql(sql);
    q.setParam(QStringLiteral("emp"), m_empresa);
    q.setParam(QStringLiteral("datai"), meiaNoite(m_inicio));
    q.setParam(QStringLiteral("dataf"), meiaNoite(m_fim));
    q.open();
}

QDate GeradorSintegra::data(Lado lado) const
{
    return documentos(lado)->field(lado == Lado::Entrada ? QStringLiteral("DATAE") : QStringLiteral("DATAS"))
        ->asDate();
}

void GeradorSintegra::porData(const std::function<void(Lado)> &documento)
{
    Dataset *e = DM->FS_Entrada;
    Dataset *s = DM->FS_Saida;
    if (!e->isOpen() || !s->isOpen())
        return;
    const int total = e->recordCount() + s->recordCount();
    int feito = 0;
    passo(0, total);
    e->first();
    s->first();
    while (!e->eof() || !s->eof()) {
        bool entrada;
        if (e->eof())
            entrada = false;
        else if (s->eof())
            entrada = true;
        else {
            const QDate de = data(Lado::Entrada);
            entrada = de.isValid() && de <= data(Lado::Saida);
        }
        documento(entrada ? Lado::Entrada : Lado::Saida);
        (entrada ? e : s)->next();
        passo(++feito, total);
    }
}

GeradorSintegra::Participante GeradorSintegra::participante(Lado lado, bool exige14)
{
    Participante p;
    const bool entrada = lado == Lado::Entrada;
    const QVariant codigo = documentos(lado)->value(entrada ? QStringLiteral("COD_FOR") : QStringLiteral("COD_CLI"));
    if (codigo.isNull())
        return p;
    Dataset *ds = entrada ? DM->FS_Fornecedor : DM->FS_Cliente;
    kx::data::reabre(ds, {entrada ? QStringLiteral("select * from F_Fornecedor where cod_emp = :emp\n"
                                                   "and cod_Fornecedor = :cod")
                                  : QStringLiteral("select * from F_Cliente where cod_emp = :emp\n"
                                                   "and cod_Cliente = :cod"),
                          {{QStringLiteral("emp"), m_empresa}, {QStringLiteral("cod"), codigo}}});
    if (ds->isEmpty())
        return p;
    p.registrado = true;
    const QString cnpj = normal(texto(ds, "CPF_CNPJ"));
    if (exige14 ? cnpj.size() == 14 : !cnpj.isEmpty())
        p.cnpj = texto(ds, "CPF_CNPJ");
    p.inscricao = texto(ds, "INSCRICAO_ESTADUAL");
    p.estado = texto(ds, "ESTADO");
    p.razao = texto(ds, "RAZAO_SOCIAL");
    return p;
}

void GeradorSintegra::avisaSemCnpj(Lado lado, const Participante &p)
{
    if (!p.registrado || !p.cnpj.isEmpty())
        return;
    if (lado == Lado::Saida) {
        const QString enf = texto(DM->FS_Saida, "ENF").trimmed();
        const QString snf = texto(DM->FS_Saida, "SNF").trimmed();
        if (enf == QLatin1String("ECF") || (enf.startsWith(QLatin1String("NF")) && snf == QLatin1String("D")))
            return;
    }
    mensagem((lado == Lado::Entrada ? QStringLiteral("O Fornecedor ") : QStringLiteral("O Cliente ")) + p.razao
             + CRLF + QStringLiteral(" não possui CNPJ e é campo obrigatório, corrija e retorne"));
}

GeradorSintegra::Serie GeradorSintegra::serie(const QString &enf, const QString &snf) const
{
    const SerieAidf a = serieAidf(enf, snf);
    return {a.modelo, a.tipo, a.numSerieEcf};
}

void GeradorSintegra::classifica(Dataset *linha, Somas &s) const
{
    const QString st = texto(linha, "ST").trimmed();
    Dataset *sitr = DM->TS_Sitr;
    if (!sitr->isOpen())
        return;
    const QVariant op = sitr->lookup(QStringLiteral("COD_SITR"), {st}, QStringLiteral("OP"));
    if (op.isNull())
        return;
    const double vap = numero(linha, "VAP");
    if (vap > 0) {
        const QString kind = op.toString().trimmed();
        if (kind == QLatin1String("TR")) {
            s.base += vap;
            const double icm = numero(linha, "ICM");
            if (icm > 0) {
                s.icms += icm;
                s.aliquota = numero(linha, "AL");
            }
        }
        else if (kind == QLatin1String("IS"))
            s.isentas += vap;
        else if (kind == QLatin1String("OU"))
            s.outras += vap;
    }
    else if (st == QLatin1String("CANC"))
        s.cancelada = true;
}

// --- header records --------------------------------------------------------------

void GeradorSintegra::registro10e11()
{
    Dataset *emp = DM->OS_Empresas;
    escreve(QStringLiteral("10"),
            {{QStringLiteral("CPF_CNPJ"), texto(emp, "CPF_CNPJ")},
             {QStringLiteral("INSCRICAO_ESTADUAL"), texto(emp, "INSCRICAO_ESTADUAL")},
             {QStringLiteral("RAZAO_SOCIAL"), texto(emp, "RAZAO_SOCIAL")},
             {QStringLiteral("CIDADE"), texto(emp, "CIDADE")},
             {QStringLiteral("ESTADO"), texto(emp, "ESTADO")},
             {QStringLiteral("TELEFONES"), normal(texto(emp, "TELEFONES")).left(10)},
             {QStringLiteral("DATA_INICIAL"), m_inicio},
             {QStringLiteral("DATA_FINAL"), m_fim},
             {QStringLiteral("CONVENIO"), QString::number(m_opcoes.convenio + 1)},
             {QStringLiteral("NATUREZA"), QString::number(m_opcoes.natureza + 1)},
             {QStringLiteral("FINALIDADE"), QString::number(m_opcoes.finalidade + 1)}});
    Dataset *var = DM->OS_Variavel;
    const bool temVar = var->isOpen() && var->hasCurrentRow();
    escreve(QStringLiteral("11"),
            {{QStringLiteral("ENDERECO"), texto(emp, "ENDERECO")},
             {QStringLiteral("NUMERO"), texto(emp, "NUMERO").trimmed()},
             {QStringLiteral("COMPLEMENTO"), texto(emp, "COMPLEMENTO").trimmed()},
             {QStringLiteral("BAIRRO"), texto(emp, "BAIRRO")},
             {QStringLiteral("CEP"), texto(emp, "CEP")},
             {QStringLiteral("CONTATO"), temVar ? texto(var, "CONTATO") : QString()},
             {QStringLiteral("TELEFONES"), temVar ? normal(texto(var, "TELEFONES")).left(10) : QString()}});
}

// --- documents -------------------------------------------------------------------

void GeradorSintegra::pass50()
{
    porData([this](Lado lado) {
        Dataset *doc = documentos(lado);
        const Participante p = participante(lado, false);
        avisaSemCnpj(lado, p);
        const Serie s = serie(texto(doc, "ENF"), texto(doc, "SNF"));
        if (s.tipo != QLatin1String("50"))
            return;
        double valorContabil = numero(doc, "VALORC");
        carregaLinhas(lado);
        Dataset *l = linhas(lado);
        l->first();
        while (!l->eof()) {
            const QString cf = texto(l, "CF");
            Somas g;
            QString situacao = QStringLiteral("N");
            for (; !l->eof() && texto(l, "CF") == cf; l->next()) {
                g.cancelada = false;
                classifica(l, g);
                situacao = g.cancelada ? QStringLiteral("S") : QStringLiteral("N");
                if (m_opcoes.valorContabil == 0)
                    valorContabil = g.base + g.isentas + g.outras;
            }
            escreve(QStringLiteral("50"),
                    {{QStringLiteral("CPF_CNPJ"), p.cnpj},
                     {QStringLiteral("INSCRICAO_ESTADUAL"), p.inscricao},
                     {QStringLiteral("DATA"), data(lado)},
                     {QStringLiteral("UF"), texto(doc, "UF")},
                     {QStringLiteral("COD_MODELO"), s.modelo},
                     {QStringLiteral("SNF"), texto(doc, "SNF")},
                     {QStringLiteral("NNF"), texto(doc, "NNF")},
                     {QStringLiteral("CFOP"), cfop(cf)},
                     {QStringLiteral("VALOR_CONTABIL"), RoundHalfEven(valorContabil)},
                     {QStringLiteral("BASE_ICMS"), RoundHalfEven(g.base)},
                     {QStringLiteral("ICMS"), RoundHalfEven(g.icms)},
                     {QStringLiteral("ISENTAS"), RoundHalfEven(g.isentas)},
                     {QStringLiteral("OUTRAS"), RoundHalfEven(g.outras)},
                     {QStringLiteral("ALIQUOTA"), g.aliquota},
                     {QStringLiteral("SITUACAO"), situacao}});
            conta(QStringLiteral("50"));
            valorContabil = 0;
        }
    });
}

void GeradorSintegra::pass51()
{
    porData([this](Lado lado) {
        Dataset *doc = documentos(lado);
        if (normal(texto(doc, "SNF")) != QLatin1String("1A"))
            return;
        const Participante p = participante(lado, true);
        carregaLinhas(lado);
        Dataset *l = linhas(lado);
        l->first();
        const bool temLinha = !l->eof();
        escreve(QStringLiteral("51"),
                {{QStringLiteral("CPF_CNPJ"), p.cnpj},
                 {QStringLiteral("INSCRICAO_ESTADUAL"), p.inscricao},
                 {QStringLiteral("DATA"), data(lado)},
                 {QStringLiteral("UF"), texto(doc, "UF")},
                 {QStringLiteral("SNF"), texto(doc, "SNF")},
                 {QStringLiteral("NNF"), texto(doc, "NNF")},
                 {QStringLiteral("CFOP"), temLinha ? cfop(texto(l, "CF")) : QString()},
                 {QStringLiteral("VALORC"), positivo(numero(doc, "VALORC"))},
                 {QStringLiteral("IPI"), positivo(numero(doc, lado == Lado::Entrada ? "ICIPI" : "IDIPI"))},
                 {QStringLiteral("ISIPI"), positivo(numero(doc, "ISIPI"))},
                 {QStringLiteral("OUIPI"), positivo(numero(doc, "OUIPI"))},
                 {QStringLiteral("SITUACAO"),
                  temLinha && texto(l, "ST").trimmed() == QLatin1String("CANC") ? QStringLiteral("S")
                                                                                 : QStringLiteral("N")}});
        conta(QStringLiteral("51"));
    });
}

void GeradorSintegra::pass61()
{
    porData([this](Lado lado) {
        Dataset *doc = documentos(lado);
        QString snf = texto(doc, "SNF");
        if (QStringList{QStringLiteral("002"), QStringLiteral("02"), QStringLiteral("2")}.contains(snf.trimmed()))
            snf = QStringLiteral("D  ");
        const Serie s = serie(texto(doc, "ENF"), snf);
        if (s.tipo != QLatin1String("61"))
            return;
        Somas t;
        carregaLinhas(lado);
        Dataset *l = linhas(lado);
        for (l->first(); !l->eof(); l->next())
            classifica(l, t);
        escreve(QStringLiteral("61"),
                {{QStringLiteral("DATA"), data(lado)},
                 {QStringLiteral("COD_MODELO"), s.modelo},
                 {QStringLiteral("SNF"), snf},
                 {QStringLiteral("SSNF"), texto(doc, "SSNF")},
                 {QStringLiteral("NNF"), texto(doc, "NNF")},
                 {QStringLiteral("VALOR_CONTABIL"), RoundHalfEven(numero(doc, "VALORC"))},
                 {QStringLiteral("BASE_ICMS"), RoundHalfEven(t.base)},
                 {QStringLiteral("ICMS"), RoundHalfEven(t.icms)},
                 {QStringLiteral("ISENTAS"), RoundHalfEven(t.isentas)},
                 {QStringLiteral("OUTRAS"), RoundHalfEven(t.outras)},
                 {QStringLiteral("ALIQUOTA"), t.aliquota}});
        conta(QStringLiteral("61"));
    });
}

void GeradorSintegra::pass70()
{
    porData([this](Lado lado) {
        Dataset *doc = documentos(lado);
        const Serie s = serie(texto(doc, "ENF"), texto(doc, "SNF"));
        if (s.tipo != QLatin1String("70"))
            return;
        const Participante p = participante(lado, false);
        avisaSemCnpj(lado, p);
        const QString cifFob = texto(doc, "CIF_FOB").trimmed();
        if (cifFob.isEmpty())
            mensagem(QStringLiteral("É necessário escolher a forma de pagamento(CIF ou FOB), é campo obrigatório, "
                                    "corrija e retorne"));
        // Each line replaces the previous one's values: the record carries
        // the last line in situation order.
        Somas v;
        QString cf;
        carregaLinhas(lado);
        Dataset *l = linhas(lado);
        for (l->first(); !l->eof(); l->next()) {
            v = Somas{};
            classifica(l, v);
            cf = texto(l, "CF");
        }
        escreve(QStringLiteral("70"),
                {{QStringLiteral("CPF_CNPJ"), p.cnpj},
                 {QStringLiteral("INSCRICAO_ESTADUAL"), p.inscricao},
                 {QStringLiteral("DATA"), data(lado)},
                 {QStringLiteral("ESTADO"), p.estado},
                 {QStringLiteral("COD_MODELO"), s.modelo},
                 {QStringLiteral("SNF"), normal(texto(doc, "SNF")).left(1)},
                 {QStringLiteral("SSNF"), texto(doc, "SSNF")},
                 {QStringLiteral("NNF"), texto(doc, "NNF")},
                 {QStringLiteral("CFOP"), cfop(cf)},
                 {QStringLiteral("VALORC"), numero(doc, "VALORC")},
                 {QStringLiteral("BASE_ICMS"), v.base},
                 {QStringLiteral("ICMS"), v.icms},
                 {QStringLiteral("ISENTAS"), v.isentas},
                 {QStringLiteral("OUTRAS"), v.outras},
                 {QStringLiteral("CIF_FOB"), cifFob},
                 {QStringLiteral("SITUACAO"), v.cancelada ? QStringLiteral("S") : QStringLiteral("N")}});
        conta(QStringLiteral("70"));
    });
}

void GeradorSintegra::pass71()
{
    Dataset *doc = DM->FS_Saida;
    if (!doc->isOpen())
        return;
    const int total = doc->recordCount();
    int feito = 0;
    passo(0, total);
    for (doc->first(); !doc->eof(); doc->next(), passo(++feito, total)) {
        const Serie s = serie(texto(doc, "ENF"), texto(doc, "SNF"));
        const Participante p = participante(Lado::Saida, false);
        avisaSemCnpj(Lado::Saida, p);
        if (s.tipo != QLatin1String("70") && s.tipo != QLatin1String("71"))
            continue;
        if (Right(StrZero(normal(texto(doc, "NNF_AC")), 6), 6) == QLatin1String("000000"))
            continue;
        const QString ufRd = texto(doc, "UF_RD").trimmed();
        escreve(QStringLiteral("71"),
                {{QStringLiteral("CPF_CNPJ"), p.cnpj},
                 {QStringLiteral("INSCRICAO_ESTADUAL"), p.inscricao},
                 {QStringLiteral("DATA"), data(Lado::Saida)},
                 {QStringLiteral("ESTADO"), p.estado},
                 {QStringLiteral("COD_MODELO"), s.modelo},
                 {QStringLiteral("SNF"), normal(texto(doc, "SNF")).left(1)},
                 {QStringLiteral("SSNF"), texto(doc, "SSNF")},
                 {QStringLiteral("NNF"), texto(doc, "NNF")},
                 {QStringLiteral("UF_RD"), ufRd.isEmpty() ? p.estado : ufRd},
                 {QStringLiteral("CNPJ_RD"), texto(doc, "CNPJ_RD")},
                 {QStringLiteral("IE_RD"), texto(doc, "IE_RD")},
                 {QStringLiteral("DATAE_AC"), doc->field(QStringLiteral("DATAE_AC"))->asDate()},
                 {QStringLiteral("SNF_AC"), texto(doc, "SNF_AC")},
                 {QStringLiteral("NNF_AC"), texto(doc, "NNF_AC")},
                 {QStringLiteral("VALORC_AC"), positivo(numero(doc, "VALORC_AC"))}});
        conta(QStringLiteral("71"));
    }
}

// --- items, cash registers, inventory and products ---------------------------------------

void GeradorSintegra::pass54()
{
    const QString sql = QStringLiteral(
        "SELECT par.CPF_CNPJ, doc.ENF, doc.SNF, doc.NNF, lin.CF, it.ITEM, it.COD_PRODUTO, it.QTD,\n"
        "       it.VALOR, it.DESCONTO, it.BCICMS, it.BCICMSR, it.VALORIPI, it.AL_ICMS, it.COD_CFOP\n"
        "FROM {DOC} doc\n"
        "JOIN {ITENS} it ON it.{ID} = doc.{ID}\n"
        "JOIN {LINHAS} lin ON lin.{ID} = doc.{ID}\n"
        "JOIN {PARTICIPANTE} par ON par.{CODIGO} = doc.{COD_DOC}\n"
        "WHERE doc.COD_EMP = :emp AND it.COD_EMP = :emp AND lin.COD_EMP = :emp AND par.COD_EMP = :emp\n"
        "AND doc.{DATA} >= :datai AND doc.{DATA} <= :dataf AND it.ITEM > 0\n"
        // Of an item's copies, first the one on its own CFOP, then the
        // document's lines in situation order.
        "ORDER BY par.CPF_CNPJ, doc.SNF, doc.NNF, it.ITEM,\n"
        "         CASE WHEN lin.CF = it.COD_CFOP THEN 0 ELSE 1 END, lin.ST");
    Query e(DM->DB_Main, DM->Tran_Main), s(DM->DB_Main, DM->Tran_Main);
    abreNoPeriodo(e, s, sql);
    passo(0, 1);
    while (!e.eof() || !s.eof()) {
        Query &q = primeiroDasEntradas(e, s, QStringLiteral("CPF_CNPJ")) ? e : s;
        const QString codigo = q.asString(QStringLiteral("COD_PRODUTO")).trimmed();
        const QString nnf = q.asString(QStringLiteral("NNF"));
        const auto prod = m_produtos.constFind(codigo);
        const double qtd = q.asDouble(QStringLiteral("QTD")) > 0 ? q.asDouble(QStringLiteral("QTD")) : 1;
        const double unitario = positivo(q.asDouble(QStringLiteral("VALOR")));
        const double base = positivo(q.asDouble(QStringLiteral("BCICMS")));
        double aliquota = q.asDouble(QStringLiteral("AL_ICMS"));
        if (aliquota <= 0)
            aliquota = prod != m_produtos.constEnd() && prod->alIcms > 0 ? prod->alIcms : 0;
        if (aliquota == 0 && base > 0)
            kx::ui::dialogs().message(kx::ui::MessageKind::Error,
                                      QStringLiteral("O campo \"ALÍQUOTA DE ICMS\" do produto ") + codigo
                                          + QStringLiteral(" não está preenchido") + CRLF
                                          + QStringLiteral("Isso impedirá a validação !!"));
        const Serie sr = serie(q.asString(QStringLiteral("ENF")), q.asString(QStringLiteral("SNF")));
        if (sr.modelo.trimmed().size() > 0
            && (sr.tipo == QLatin1String("50") || sr.tipo == QLatin1String("55"))) {
            escreve(QStringLiteral("54"),
                    {{QStringLiteral("CPF_CNPJ"), q.asString(QStringLiteral("CPF_CNPJ"))},
                     {QStringLiteral("COD_MODELO"), sr.modelo},
                     {QStringLiteral("SNF"), q.asString(QStringLiteral("SNF"))},
                     {QStringLiteral("NNF"), nnf},
                     {QStringLiteral("CFOP"), cfop(q.asString(QStringLiteral("CF")))},
                     {QStringLiteral("ITEM"), QString::number(qint64(q.asDouble(QStringLiteral("ITEM"))))},
                     {QStringLiteral("COD_PRODUTO"), codigo},
                     {QStringLiteral("QTD"), qtd},
                     {QStringLiteral("VALOR_PRODUTO"), unitario * qtd},
                     {QStringLiteral("DESCONTO"), positivo(q.asDouble(QStringLiteral("DESCONTO")))},
                     {QStringLiteral("BCICMS"), base},
                     {QStringLiteral("BCICMSR"), positivo(q.asDouble(QStringLiteral("BCICMSR")))},
                     {QStringLiteral("VALORIPI"), positivo(q.asDouble(QStringLiteral("VALORIPI")))},
                     {QStringLiteral("AL_ICMS"), base != 0 ? aliquota : 0.0}});
            conta(QStringLiteral("54"));
        }
        // The join repeats an item once per breakdown line of its document.
        while (q.next() && q.asString(QStringLiteral("COD_PRODUTO")).trimmed() == codigo
               && q.asString(QStringLiteral("NNF")) == nnf) {
        }
    }
    passo(1, 1);
}

void GeradorSintegra::pass60()
{
    Dataset *doc = DM->FS_Saida;
    Dataset *a = DM->FS_Aidf;
    if (!doc->isOpen())
        return;
    const int total = doc->recordCount();
    int feito = 0;
    passo(0, total);
    for (doc->first(); !doc->eof(); doc->next(), passo(++feito, total)) {
        const QString enf = texto(doc, "ENF").trimmed();
        const QString snf = texto(doc, "SNF").trimmed();
        Serie s;
        if (a->isOpen())
            for (a->first(); !a->eof(); a->next())
                if (texto(a, "ESPECIE").trimmed() == enf && texto(a, "SERIE").trimmed() == snf) {
                    s.modelo = texto(a, "COD_MODELO").leftJustified(2, QLatin1Char(' '));
                    s.tipo = texto(a, "TIPO_REGISTRO");
                    s.numSerieEcf = texto(a, "NUM_SERIE_ECF").trimmed();
                    break;
                }
        if (s.tipo != QLatin1String("60"))
            continue;
        // Once per register: every day of a month comes from the same one.
        if (s.numSerieEcf.isEmpty() && !m_seriesSemEcf.contains(enf + QLatin1Char('/') + snf)) {
            m_seriesSemEcf << enf + QLatin1Char('/') + snf;
            mensagem(QStringLiteral("Não possui Número de Série da ECF") + CRLF
                     + QStringLiteral("e é campo obrigatório, corrija e retorne"));
        }
        const QDate dia = data(Lado::Saida);
        const auto comum = [&](kx::arquivo::Valores v) {
            v.insert(QStringLiteral("DATA"), dia);
            v.insert(QStringLiteral("NUM_SERIE_ECF"), s.numSerieEcf);
            return v;
        };
        escreve(QStringLiteral("60M"), comum({{QStringLiteral("SNF"), texto(doc, "SNF")},
                                               {QStringLiteral("COD_MODELO"), s.modelo},
                                               {QStringLiteral("ORDEMINI"), texto(doc, "ORDEMINI")},
                                               {QStringLiteral("ORDEMFIM"), texto(doc, "ORDEMFIM")},
                                               {QStringLiteral("NNF"), texto(doc, "NNF")},
                                               {QStringLiteral("CRO"), texto(doc, "CRO")},
                                               {QStringLiteral("VENDA_BRUTA"), numero(doc, "VALORC")},
                                               {QStringLiteral("GRANDE_TOTAL"), numero(doc, "VALORC")}}));
        conta(QStringLiteral("60"));
        carregaLinhas(Lado::Saida);
        Dataset *l = DM->FS_Saida_Sitr;
        for (l->first(); !l->eof(); l->next()) {
            const QString st = texto(l, "ST");
            if (!DM->TS_Sitr->isOpen()
                || DM->TS_Sitr->lookup(QStringLiteral("COD_SITR"), {st.trimmed()}, QStringLiteral("COD_SITR")).isNull())
                continue;
            escreve(QStringLiteral("60A"), comum({{QStringLiteral("ST"), st}, {QStringLiteral("VAP"), numero(l, "VAP")}}));
            conta(QStringLiteral("60"));
        }
        if (!m_mprod)
            continue;
        Dataset *it = DM->FS_Saida_Produtos;
        if (!it->isOpen())
            continue;
        const auto icms = [&]() {
            const double al = numero(it, "AL_ICMS");
            return al > 0 ? numero(it, "BCICMS") * al / 100 : 0.0;
        };
        for (it->first(); !it->eof(); it->next()) {
            escreve(QStringLiteral("60D"), comum({{QStringLiteral("COD_PRODUTO"), texto(it, "COD_PRODUTO")},
                                                   {QStringLiteral("QTD"), numero(it, "QTD")},
                                                   {QStringLiteral("VALOR"), numero(it, "VALOR")},
                                                   {QStringLiteral("BCICMS"), numero(it, "BCICMS")},
                                                   {QStringLiteral("SITR"), texto(it, "SITR")},
                                                   {QStringLiteral("ICMS"), icms()}}));
            conta(QStringLiteral("60"));
        }
        for (it->first(); !it->eof(); it->next()) {
            escreve(QStringLiteral("60I"),
                    comum({{QStringLiteral("COD_MODELO"), s.modelo},
                           {QStringLiteral("ORDEMINI"), texto(doc, "ORDEMINI")},
                           {QStringLiteral("ITEM"), QString::number(qint64(numero(it, "ITEM")))},
                           {QStringLiteral("COD_PRODUTO"), texto(it, "COD_PRODUTO")},
                           {QStringLiteral("QTD"), numero(it, "QTD")},
                           {QStringLiteral("VALOR"), numero(it, "VALOR")},
                           {QStringLiteral("BCICMS"), numero(it, "BCICMS")},
                           {QStringLiteral("SITR"), texto(it, "SITR")},
                           {QStringLiteral("ICMS"), icms()}}));
            conta(QStringLiteral("60"));
        }
        it->first();
    }
}

void GeradorSintegra::produto75(const QString &codigo)
{
    const auto p = m_produtos.constFind(codigo);
    if (p == m_produtos.constEnd())
        return;
    escreve(QStringLiteral("75"), {{QStringLiteral("DATA_INICIAL"), m_inicio},
                                   {QStringLiteral("DATA_FINAL"), m_fim},
                                   {QStringLiteral("COD_PRODUTO"), codigo},
                                   {QStringLiteral("COD_NCM"), p->ncm},
                                   {QStringLiteral("DESCRICAO"), p->descricao},
                                   {QStringLiteral("UNIDADE"), p->unidade},
                                   {QStringLiteral("AL_IPI"), positivo(p->alIpi)},
                                   {QStringLiteral("AL_ICMS"), positivo(p->alIcms)},
                                   {QStringLiteral("AL_RED_BC"), positivo(p->reducao)},
                                   {QStringLiteral("BCICMS_ST"), positivo(p->bcSt)}});
    conta(QStringLiteral("75"));
}

void GeradorSintegra::pass74e75()
{
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("SELECT F_Inventario.COD_PROD, F_Inventario.QTD_ENT, F_Inventario.QTD_SAI,\n"
                            "       F_Inventario.QTD_ATU, F_Inventario.VALOR\n"
                            "FROM F_Inventario\n"
                            "INNER JOIN F_Produto\n"
                            "ON F_Inventario.cod_prod = F_Produto.cod_produto\n"
                            "Where F_Inventario.cod_emp = :emp\n"
                            "AND F_Produto.cod_emp = :emp\n"
                            "AND F_Inventario.Ano = :vanoc\n"
                            "ORDER BY F_Inventario.cod_prod"));
    q.setParam(QStringLiteral("emp"), m_empresa);
    q.setParam(QStringLiteral("vanoc"), m_fim.year());
    q.open();
    QStringList inventariados;
    passo(0, 1);
    for (; !q.eof(); q.next()) {
        const QString codigo = q.asString(QStringLiteral("COD_PROD")).trimmed();
        const double entradas = q.asDouble(QStringLiteral("QTD_ENT"));
        const double saidas = q.asDouble(QStringLiteral("QTD_SAI"));
        const double atual = q.asDouble(QStringLiteral("QTD_ATU"));
        double quantidade = 0;
        if (entradas > 0 && saidas > 0)
            quantidade = entradas - saidas;
        else if (entradas > 0)
            quantidade = entradas;
        if (atual > 0)
            quantidade = atual;
        // At the four decimals the inventory keeps, so that 4 - 4 is no negative.
        quantidade = RoundHalfEven(quantidade, 4);
        if (quantidade < 0) {
            m_arquivo.erros << QStringLiteral("Registro 74: o produto %1 tem quantidade negativa no inventário (%2), "
                                              "não foi gerado")
                                   .arg(codigo, FormatFloat(QStringLiteral("#,##0.000"), quantidade));
            continue;
        }
        escreve(QStringLiteral("74"),
                {{QStringLiteral("DATA"), m_fim},
                 {QStringLiteral("COD_PROD"), codigo},
                 {QStringLiteral("QUANTIDADE"), quantidade},
                 {QStringLiteral("VALOR"), RoundHalfEven(positivo(q.asDouble(QStringLiteral("VALOR"))) * quantidade)},
                 {QStringLiteral("ESTADO"), texto(DM->OS_Empresas, "ESTADO")}});
        conta(QStringLiteral("74"));
        inventariados << codigo;
    }
    for (const QString &codigo : std::as_const(inventariados))
        produto75(codigo);
    passo(1, 1);
}

void GeradorSintegra::pass75Movimento()
{
    const QString sql = QStringLiteral("SELECT it.cod_produto FROM {DOC} doc\n"
                                       "INNER JOIN {ITENS} it ON it.{ID} = doc.{ID}\n"
                                       "WHERE doc.cod_emp = :emp AND it.cod_emp = :emp\n"
                                       "AND doc.{DATA} >= :datai AND doc.{DATA} <= :dataf\n"
                                       "GROUP BY it.cod_produto\n"
                                       "ORDER BY it.cod_produto");
    Query e(DM->DB_Main, DM->Tran_Main), s(DM->DB_Main, DM->Tran_Main);
    abreNoPeriodo(e, s, sql);
    const auto codigo = [](const Query &q) { return q.asString(QStringLiteral("COD_PRODUTO")).trimmed(); };
    while (!e.eof() || !s.eof()) {
        const QString atual = codigo(primeiroDasEntradas(e, s, QStringLiteral("COD_PRODUTO")) ? e : s);
        produto75(atual);
        while (!e.eof() && codigo(e) == atual)
            e.next();
        while (!s.eof() && codigo(s) == atual)
            s.next();
    }
}

void GeradorSintegra::registro90()
{
    QList<QPair<QString, int>> contagem;
    int detalhes = 0;
    for (const QString &t : sintegra::tiposTotalizados()) {
        const int n = m_arquivo.contagem.value(t);
        if (n > 0)
            contagem.append({t, n});
        detalhes += n;
    }
    m_arquivo.registros << sintegra::registros90(texto(DM->OS_Empresas, "CPF_CNPJ"),
                                                 texto(DM->OS_Empresas, "INSCRICAO_ESTADUAL"), contagem, detalhes + 2);
}

} // namespace kx::fiscal
