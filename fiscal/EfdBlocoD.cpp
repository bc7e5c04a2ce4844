#include "fiscal/EfdBlocoD.h"

#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "fiscal/EfdBloco0.h"
#include "fiscal/EfdDocumentos.h"
#include "platform/db/Query.h"

#include <QHash>
#include <QVector>

using kx::sped::Registro;

namespace kx::fiscal::efd {

namespace {

const QString ZeroBlocoD = QStringLiteral("0,00");

const Registro RD001 = registro("D001", {"IND_MOV"});
const Registro RD100 = registro(
    "D100", {"IND_OPER", "IND_EMIT", "COD_PART", "COD_MOD", "COD_SIT", "SER", "", "NUM_DOC", "CHV_CTE", "DT_DOC",
             "DT_A_P", "TP_CTE", "", "VL_DOC", "VL_DESC", "IND_FRT", "VL_SERV", "VL_BC_ICMS", "VL_ICMS", "VL_NT", "",
             "", "COD_MUN_ORIG", "COD_MUN_DEST"});
const Registro RD190 =
    registro("D190", {"CST_ICMS", "CFOP", "ALIQ_ICMS", "VL_OPR", "VL_BC_ICMS", "VL_ICMS", "VL_RED_BC", ""});

// The transport documents of one side: d the document, p its participant.
struct Lado
{
    bool entrada;
    QString tabela, data, participante, colunaParticipante, chaveParticipante;
};

const Lado EntradasBlocoD{true, QStringLiteral("ENTRADA"), QStringLiteral("DATAE"), QStringLiteral("F_FORNECEDOR"),
                    QStringLiteral("COD_FORNECEDOR"), QStringLiteral("COD_FOR")};
const Lado SaidasBlocoD{false, QStringLiteral("SAIDA"), QStringLiteral("DATAS"), QStringLiteral("F_CLIENTE"),
                  QStringLiteral("COD_CLIENTE"), QStringLiteral("COD_CLI")};

QString condicao(const Lado &l)
{
    return QStringLiteral("d.COD_EMP = :emp and d.%1 between :datai and :dataf and upper(d.ENF) containing 'CT' "
                          "and d.VALORC > 0\n")
        .arg(l.data);
}

QString ordem(const Lado &l)
{
    return QStringLiteral("d.%1, d.ENF, d.SNF, d.NNF, d.ID_%2").arg(l.data, l.tabela);
}

struct DocumentoBlocoD : DocumentoEfd
{
    QString estado, cidade;
};

QVector<DocumentoBlocoD> documentosBlocoD(const Execucao &e, const Lado &l)
{
    Query q(DM->DB_Main, DM->Tran_Main);
    e.abreNoPeriodo(q, QStringLiteral("select d.ID_%1 as ID, d.ENF, d.SNF, d.NNF, d.%2 as DATA, d.VALORC, d.CIF_FOB, "
                                      "d.CHAVE, p.%3 as PARTICIPANTE, p.CPF_CNPJ, p.ESTADO, p.CIDADE\n"
                                      "from F_%1 d\nleft join %4 p on p.COD_EMP = d.COD_EMP and p.%3 = d.%5\nwhere ")
                               .arg(l.tabela, l.data, l.colunaParticipante, l.participante, l.chaveParticipante)
                           + condicao(l) + QStringLiteral("order by ") + ordem(l));
    QVector<DocumentoBlocoD> lista;
    for (; !q.eof(); q.next()) {
        DocumentoBlocoD d{leDocumento(q)};
        d.estado = q.asString(QStringLiteral("ESTADO"));
        d.cidade = q.asString(QStringLiteral("CIDADE"));
        lista.append(d);
    }
    return lista;
}

class EscritaD
{
public:
    explicit EscritaD(Execucao &e)
        : m_e(e)
        , m_municipioEmpresa(
              municipioCompleto(e.empresa(QStringLiteral("ESTADO")), e.empresa(QStringLiteral("CIDADE"))))
    {
    }

    void escreve()
    {
        const QVector<DocumentoBlocoD> entradas = documentosBlocoD(m_e, EntradasBlocoD);
        const QVector<DocumentoBlocoD> saidas = documentosBlocoD(m_e, SaidasBlocoD);
        // The indicator says whether records follow, as C001 does.
        const bool comDados = !entradas.isEmpty() || !saidas.isEmpty();
        m_e.escreve(RD001, {{QStringLiteral("IND_MOV"), comDados ? QStringLiteral("0") : QStringLiteral("1")}});
        lista(EntradasBlocoD, entradas);
        lista(SaidasBlocoD, saidas);
    }

private:
    void lista(const Lado &l, const QVector<DocumentoBlocoD> &docs)
    {
        m_e.iniciaLinhas(int(docs.size()));
        if (docs.isEmpty())
            return;
        // Lines in a stable order, read once for the whole list.
        LinhasPorDocumento linhas(m_e,
                                  QStringLiteral("select i.ID_%1 as ID, i.CF, i.VAP, i.AL, i.ICM\nfrom F_%1_SITR i\n"
                                                 "join F_%1 d on d.ID_%1 = i.ID_%1 and d.COD_EMP = :emp\n"
                                                 "where i.COD_EMP = :emp and i.VAP > 0 and ")
                                          .arg(l.tabela)
                                      + condicao(l) + QStringLiteral("order by ") + ordem(l)
                                      + QStringLiteral(", i.ST, i.ID"),
                                  QStringLiteral("ID"));
        for (const DocumentoBlocoD &d : docs) {
            documento(l, d, linhas);
            m_e.avancaLinha();
        }
    }

    void documento(const Lado &l, const DocumentoBlocoD &d, LinhasPorDocumento &linhas)
    {
        struct Linha
        {
            QString cf;
            double vap, al, icm;
        };
        QVector<Linha> doc;
        for (linhas.de(d.id); linhas.temLinha(); linhas.proxima()) {
            Query &q = linhas.q();
            doc.append({q.asString(QStringLiteral("CF")), q.asDouble(QStringLiteral("VAP")),
                        q.asDouble(QStringLiteral("AL")), q.asDouble(QStringLiteral("ICM"))});
        }
        // The document's base and tax are those its lines show, so that the
        // lines add up to it.
        double base = 0, icms = 0;
        for (const Linha &x : std::as_const(doc)) {
            base += x.vap > 0 ? RoundHalfAway(x.vap) : 0;
            icms += x.icm > 0 ? RoundHalfAway(x.icm) : 0;
        }

        const SerieAidf serie = aidfObrigatoria(m_e, d.enf, d.snf, QStringLiteral("D100"));
        const QString data = dataDocumento(d.data);
        const QString municipio = d.participante ? municipioDe(d.estado, d.cidade) : QStringLiteral("0000000");
        m_e.escreve(RD100,
                    {{QStringLiteral("IND_OPER"), l.entrada ? QStringLiteral("0") : QStringLiteral("1")},
                     {QStringLiteral("IND_EMIT"), l.entrada ? QStringLiteral("1") : QStringLiteral("0")},
                     {QStringLiteral("COD_PART"), d.participante ? codigoParticipante(d.cpfCnpj) : QString()},
                     {QStringLiteral("COD_MOD"), serie.modelo},
                     {QStringLiteral("COD_SIT"), situacaoDocumento(m_e)},
                     {QStringLiteral("SER"), serieDaChave(d.chave)},
                     {QStringLiteral("NUM_DOC"), d.nnf},
                     {QStringLiteral("CHV_CTE"), d.chave},
                     {QStringLiteral("DT_DOC"), data},
                     {QStringLiteral("DT_A_P"), data},
                     // A CT-e is declared a normal one; other models carry no type.
                     {QStringLiteral("TP_CTE"), serie.modelo == QLatin1String("57") ? QStringLiteral("0") : QString()},
                     {QStringLiteral("VL_DOC"), valorPositivo(d.valorc)},
                     {QStringLiteral("VL_DESC"), ZeroBlocoD},
                     {QStringLiteral("IND_FRT"), indicadorFrete(d.cifFob)},
                     {QStringLiteral("VL_SERV"), valorPositivo(d.valorc)},
                     {QStringLiteral("VL_BC_ICMS"), valorPositivo(base)},
                     {QStringLiteral("VL_ICMS"), valorPositivo(icms)},
                     {QStringLiteral("VL_NT"), ZeroBlocoD},
                     {QStringLiteral("COD_MUN_ORIG"), l.entrada ? municipio : m_municipioEmpresa},
                     {QStringLiteral("COD_MUN_DEST"), l.entrada ? m_municipioEmpresa : municipio}});

        for (const Linha &x : std::as_const(doc)) {
            if (x.icm > 0)
                (l.entrada ? m_e.creditoIcms : m_e.debitoIcms) += x.icm;
            m_e.escreve(RD190, {{QStringLiteral("CST_ICMS"), QStringLiteral("000")},
                                {QStringLiteral("CFOP"), digitosCfop(x.cf)},
                                {QStringLiteral("ALIQ_ICMS"), valorPositivo(x.al)},
                                {QStringLiteral("VL_OPR"), valorPositivo(x.vap)},
                                {QStringLiteral("VL_BC_ICMS"), valorPositivo(x.vap)},
                                {QStringLiteral("VL_ICMS"), valorPositivo(x.icm)},
                                {QStringLiteral("VL_RED_BC"), ZeroBlocoD}});
        }
    }

    // One search per place, however many documents come from it.
    QString municipioDe(const QString &estado, const QString &cidade)
    {
        const QString chave = estado.trimmed() + QLatin1Char('|') + cidade.trimmed();
        auto it = m_municipios.constFind(chave);
        if (it == m_municipios.cend())
            it = m_municipios.insert(chave, municipioCompleto(estado, cidade));
        return it.value();
    }

    Execucao &m_e;
    QString m_municipioEmpresa;
    QHash<QString, QString> m_municipios;
};

} // namespace

QStringList BlocoD::registros() const
{
    return {QStringLiteral("D001"), QStringLiteral("D100"), QStringLiteral("D190")};
}

void BlocoD::escreve(Execucao &e)
{
    EscritaD(e).escreve();
}

} // namespace kx::fiscal::efd
