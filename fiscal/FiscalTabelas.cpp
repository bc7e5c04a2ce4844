#include "fiscal/FiscalTabelas.h"

#include "common/NumberFormat.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "fiscal/FiscalPeriodo.h"
#include "platform/db/Dataset.h"
#include "platform/db/Transaction.h"

#include <functional>

namespace kx::fiscal {

namespace {

const QString Empresa = QStringLiteral("emp");

QVariant empresaAtual()
{
    return DM->OS_Empresas->value(QStringLiteral("COD_EMP"));
}

void reabre(Dataset *ds, const QString &selecao, bool daEmpresa)
{
    ds->close();
    ds->setSelectSql(selecao);
    if (daEmpresa)
        ds->setParam(Empresa, empresaAtual());
    ds->open();
}

QString texto(Dataset *ds, const QString &coluna)
{
    return ds->field(coluna)->asString();
}

bool temEspecie(Dataset *ds, const QString &especie)
{
    for (ds->first(); !ds->eof(); ds->next())
        if (texto(ds, QStringLiteral("ESPECIE")).trimmed() == especie)
            return true;
    return false;
}

struct Linha
{
    const char *coluna;
    QString valor;
};

void acrescenta(Dataset *ds, const std::initializer_list<Linha> &linha)
{
    ds->append();
    for (const Linha &l : linha)
        ds->setValue(QString::fromLatin1(l.coluna), l.valor);
    ds->post();
}

// Writes a company's default rows only while it has none of its own, the
// company's row held meanwhile: a second desk opening the same empty company
// at that instant waits for the first, then finds the rows committed. When
// the company stays held by other work, nothing is written this time.
void semeiaEmpresaVazia(const QString &tabela, const std::function<void()> &semeia)
{
    try {
        kx::data::inSavepointRetried(DM->DB_Main, DM->Tran_Main, QStringLiteral("KX_SEMEIA"), 10, 100, [&] {
            const QVariantMap emp{{Empresa, empresaAtual()}};
            Query trava(DM->DB_Main, DM->Tran_Main);
            trava.setSql(QStringLiteral("select COD_EMP from O_EMPRESA where COD_EMP = :emp with lock"));
            trava.setParams(emp);
            trava.open();
            trava.close();
            Query tem(DM->DB_Main, DM->Tran_Main);
            tem.setSql(QStringLiteral("select first 1 1 from %1 where COD_EMP = :emp").arg(tabela));
            tem.setParams(emp);
            tem.open();
            if (!tem.eof())
                return;
            semeia();
        });
    } catch (const DbError &e) {
        if (!e.isLockConflict())
            throw;
    }
    DM->Tran_Main->commitRetaining();
}

} // namespace

void garanteEspeciesCatalogo()
{
    Dataset *t = DM->TS_Aidf;
    reabre(t, QStringLiteral("SELECT * FROM T_Aidf\nORDER BY especie,serie"), false);
    if (!temEspecie(t, QStringLiteral("NFE"))) {
        acrescenta(t, {{"DESCRICAO", QStringLiteral("DANFE - Documento auxiliar da NFe")},
                       {"ESPECIE", QStringLiteral("NFE")},
                       {"SERIE", QStringLiteral("1")},
                       {"COD_MODELO", QStringLiteral("55")},
                       {"TIPO_REGISTRO", QStringLiteral("50")}});
        DM->Tran_Main->commitRetaining();
    }
    if (!temEspecie(t, QStringLiteral("DACT"))) {
        acrescenta(t, {{"DESCRICAO", QStringLiteral("Documento Auxiliar do Conhecimento de Transp")},
                       {"ESPECIE", QStringLiteral("DACT")},
                       {"SERIE", QStringLiteral("01")},
                       {"COD_MODELO", QStringLiteral("57")},
                       {"TIPO_REGISTRO", QStringLiteral("70")}});
        DM->Tran_Main->commitRetaining();
    }
}

void garanteSeriesEmpresa()
{
    Dataset *f = DM->FS_Aidf;
    const QString selecao = QStringLiteral("SELECT * FROM F_Aidf\nwhere cod_emp = :emp\nORDER BY especie,serie");
    reabre(f, selecao, true);
    if (!f->isEmpty())
        return;
    Dataset *t = DM->TS_Aidf;
    semeiaEmpresaVazia(QStringLiteral("F_AIDF"), [f, t] {
        for (t->first(); !t->eof(); t->next()) {
            const QString serie = texto(t, QStringLiteral("SERIE")).trimmed();
            if (texto(t, QStringLiteral("ESPECIE")).trimmed() != QLatin1String("NF")
                || (serie != QLatin1String("1") && serie != QLatin1String("D") && serie != QLatin1String("2")))
                continue;
            f->append();
            for (const char *coluna : {"DESCRICAO", "ESPECIE", "SERIE", "COD_MODELO", "TIPO_REGISTRO"})
                f->setValue(QString::fromLatin1(coluna), t->value(QString::fromLatin1(coluna)));
            f->post();
        }
    });
    // What this desk wrote, or another one meanwhile.
    reabre(f, selecao, true);
}

QStringList ajustaSituacoes()
{
    Dataset *s = DM->TS_Sitr;
    reabre(s, QStringLiteral("SELECT * FROM T_Sitr\nORDER BY cod_sitr"), false);
    QStringList itens;
    for (s->first(); !s->eof(); s->next()) {
        const QString codigo = texto(s, QStringLiteral("COD_SITR"));
        if (situacaoCanceladaSemCfop(codigo, texto(s, QStringLiteral("CFED")))) {
            s->edit();
            for (const char *coluna : {"CFED", "CIED"})
                s->setValue(QString::fromLatin1(coluna), QStringLiteral("1.949"));
            for (const char *coluna : {"CFEF", "CIEF"})
                s->setValue(QString::fromLatin1(coluna), QStringLiteral("2.949"));
            for (const char *coluna : {"CFSD", "CISD"})
                s->setValue(QString::fromLatin1(coluna), QStringLiteral("5.949"));
            for (const char *coluna : {"CFSF", "CISF"})
                s->setValue(QString::fromLatin1(coluna), QStringLiteral("6.949"));
            s->post();
            DM->Tran_Main->commitRetaining();
        }
        if (texto(s, QStringLiteral("OP")).trimmed().isEmpty()) {
            s->edit();
            s->setValue(QStringLiteral("OP"), QStringLiteral("OU"));
            s->post();
            DM->Tran_Main->commitRetaining();
        }
        itens << itemSituacao(codigo, texto(s, QStringLiteral("DESCRICAO")));
    }
    return itens;
}

void garanteNaturezas()
{
    Dataset *n = DM->FS_Natu;
    const QString selecao = QStringLiteral("Select * from F_NATU\nwhere cod_emp = :emp\nORDER BY descricao");
    reabre(n, selecao, true);
    if (!n->isEmpty())
        return;
    static const char *const naturezas[][2] = {
        {"Compra para Industrialização", "1.101,2.101"},
        {"Compra para Comercialização", "1.102,2.102"},
        {"Compra de ativo imobilizado", "1.551,2.551"},
        {"Compra de material uso/consumo", "1.556,2.556"},
        {"Vendas de produtos de fabricação própria", "5.101,6.101"},
        {"Venda de produtos adquiridos de terceiros ", "5.102,6.102"},
    };
    semeiaEmpresaVazia(QStringLiteral("F_NATU"), [n] {
        for (const auto &natureza : naturezas)
            acrescenta(n, {{"DESCRICAO", QString::fromUtf8(natureza[0])}, {"CFOP", QString::fromLatin1(natureza[1])}});
    });
    // Listed by description, as every other opening shows them.
    reabre(n, selecao, true);
}

QStringList itensSeries()
{
    Dataset *f = DM->FS_Aidf;
    QStringList itens;
    if (!f->isOpen())
        return itens;
    for (f->first(); !f->eof(); f->next())
        itens << itemSerie(texto(f, QStringLiteral("ESPECIE")), texto(f, QStringLiteral("SERIE")),
                           texto(f, QStringLiteral("SUB_SERIE")), texto(f, QStringLiteral("DESCRICAO")),
                           f->field(QStringLiteral("COD_AIDF"))->asInteger());
    f->first();
    return itens;
}

QStringList valores(Dataset *ds, const QString &coluna)
{
    QStringList lista;
    if (!ds->isOpen())
        return lista;
    for (ds->first(); !ds->eof(); ds->next())
        lista << texto(ds, coluna);
    ds->first();
    return lista;
}

SerieAidf serieAidf(const QString &enf, const QString &snf)
{
    SerieAidf s;
    Dataset *a = DM->FS_Aidf;
    if (!a->isOpen())
        return s;
    const QString especie = enf.trimmed();
    const QString serie = snf.trimmed();
    const auto coluna = [a](const char *nome) { return a->field(QLatin1String(nome))->asString(); };
    for (a->first(); !a->eof(); a->next()) {
        if (coluna("ESPECIE").trimmed().startsWith(especie) && coluna("SERIE").trimmed().startsWith(serie)) {
            s.encontrada = true;
            s.modelo = coluna("COD_MODELO").leftJustified(2, QLatin1Char(' '));
            s.tipo = coluna("TIPO_REGISTRO").leftJustified(2, QLatin1Char(' '));
            s.numSerieEcf = coluna("NUM_SERIE_ECF").trimmed();
            s.descricao = coluna("DESCRICAO");
            s.subSerie = coluna("SUB_SERIE");
            break;
        }
    }
    return s;
}

double somaTributadaSaida()
{
    Dataset *linhas = DM->FS_Saida_Sitr;
    Dataset *situacoes = DM->TS_Sitr;
    double soma = 0;
    if (!linhas->isOpen() || !situacoes->isOpen())
        return soma;
    for (linhas->first(); !linhas->eof(); linhas->next()) {
        const double valor = linhas->field(QStringLiteral("VAP"))->asDouble();
        if (valor <= 0)
            continue;
        const QVariant op = situacoes->lookup(QStringLiteral("COD_SITR"),
                                              {texto(linhas, QStringLiteral("ST")).trimmed()}, QStringLiteral("OP"));
        if (op.toString().trimmed() == QLatin1String("TR"))
            soma += valor;
    }
    linhas->first();
    return RoundHalfEven(soma);
}

} // namespace kx::fiscal
