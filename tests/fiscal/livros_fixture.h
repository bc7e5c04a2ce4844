#pragma once

#include "data/ConsultaSql.h"
#include "tests/fiscal/fiscal_fixture.h"

#include <QDateTime>
#include <QStringList>
#include <QVariantMap>

inline std::string s(const QString &t)
{
    return t.toStdString();
}

// The fiscal books of company 7 typed row by row (series, products,
// participants, documents with their lines and items), and the fiscal form
// driven on a period as the file writers find it.
class LivrosFiscaisTest : public FiscalTest
{
protected:
    void TearDown() override
    {
        fiscal.reset();
        FiscalTest::TearDown();
    }

    void insere(const QString &tabela, const QVariantMap &colunas)
    {
        QStringList params;
        for (int i = 0; i < colunas.size(); ++i)
            params << QStringLiteral(":p%1").arg(i);
        exec(QStringLiteral("insert into %1 (%2) values (%3)")
                 .arg(tabela, colunas.keys().join(QLatin1Char(',')), params.join(QLatin1Char(','))),
             colunas.values());
    }

    void situacao(const char *st, const char *op)
    {
        insere("T_SITR", {{"COD_SITR", st}, {"OP", op}});
    }

    void serie(const char *especie, const char *serie, const char *modelo, const char *tipo, const char *ecf = "")
    {
        insere("F_AIDF", {{"COD_AIDF", ++m_id}, {"COD_EMP", Company}, {"ESPECIE", especie}, {"SERIE", serie},
                          {"COD_MODELO", modelo}, {"TIPO_REGISTRO", tipo}, {"NUM_SERIE_ECF", ecf}});
    }

    void produto(const char *cod, const char *descricao, const char *un, const char *ncm, int icms, int ipi,
                 double reducao, double bcSt)
    {
        insere("F_PRODUTO", {{"COD_PRODUTO", cod}, {"COD_EMP", Company}, {"DESCRICAO", descricao}, {"UNIDADE", un},
                             {"COD_NCM", ncm}, {"AL_ICMS", icms}, {"AL_IPI", ipi}, {"AL_RED_BC", reducao},
                             {"BCICMS_ST", bcSt}});
    }

    void fornecedor(int cod, const char *razao, const char *cnpj, const QVariant &ie, const char *uf)
    {
        insere("F_FORNECEDOR", {{"COD_FORNECEDOR", cod}, {"COD_EMP", Company}, {"RAZAO_SOCIAL", razao},
                                {"CPF_CNPJ", cnpj}, {"INSCRICAO_ESTADUAL", ie}, {"ESTADO", uf},
                                {"COD_USUARIO", User}});
    }

    void cliente(int cod, const char *razao, const char *cnpj, const QVariant &ie, const char *uf)
    {
        insere("F_CLIENTE", {{"COD_CLIENTE", cod}, {"COD_EMP", Company}, {"RAZAO_SOCIAL", razao}, {"CPF_CNPJ", cnpj},
                             {"INSCRICAO_ESTADUAL", ie}, {"ESTADO", uf}});
    }

    // A document with the columns given; its id.
    int documento(bool entrada, const QDate &data, const char *enf, const char *snf, const char *nnf, double valorc,
                  QVariantMap outras = {})
    {
        const int id = ++m_id;
        outras.insert(entrada ? "ID_ENTRADA" : "ID_SAIDA", id);
        outras.insert("COD_EMP", Company);
        outras.insert(entrada ? "DATAE" : "DATAS", QDateTime(data, QTime(0, 0)));
        outras.insert("ENF", enf);
        outras.insert("SNF", snf);
        outras.insert("NNF", nnf);
        outras.insert("VALORC", valorc);
        insere(entrada ? "F_ENTRADA" : "F_SAIDA", outras);
        return id;
    }

    void linha(bool entrada, int doc, const char *st, const char *cf, double vap, double al = 0, double icm = 0)
    {
        insere(entrada ? "F_ENTRADA_SITR" : "F_SAIDA_SITR",
               {{"ID", ++m_id}, {entrada ? "ID_ENTRADA" : "ID_SAIDA", doc}, {"COD_EMP", Company}, {"ST", st},
                {"CF", cf}, {"VAP", vap}, {"AL", al}, {"ICM", icm}});
    }

    void item(bool entrada, int doc, int n, const char *produto, double qtd, double valor, double bc, double al,
              const char *cfop, QVariantMap outras = {})
    {
        outras.insert("ID", ++m_id);
        outras.insert(entrada ? "ID_ENTRADA" : "ID_SAIDA", doc);
        outras.insert("COD_EMP", Company);
        outras.insert("ITEM", double(n));
        outras.insert("COD_PRODUTO", produto);
        outras.insert("QTD", qtd);
        outras.insert("VALOR", valor);
        outras.insert("BCICMS", bc);
        outras.insert("AL_ICMS", al);
        outras.insert("COD_CFOP", cfop);
        insere(entrada ? "F_ENTRADA_PRODUTOS" : "F_SAIDA_PRODUTOS", outras);
    }

    // The fiscal form driven as the file writers find it: its period typed,
    // its lists open, the company's series and the tax situations open.
    void periodo(const QString &inicio, const QString &fim)
    {
        if (!fiscal) {
            fiscal = std::make_unique<TFF_FISCAL>();
            fiscal->setTag(1);
        }
        fiscal->edtDatai->setText(inicio);
        fiscal->edtDataf->setText(fim);
        fiscal->abreEntSai();
        kx::data::reabre(dm->FS_Aidf, {"select * from F_AIDF where COD_EMP = :e order by ESPECIE, SERIE",
                                       {{"e", Company}}});
        kx::data::reabre(dm->TS_Sitr, {"SELECT * FROM T_Sitr ORDER BY cod_sitr", {}});
    }

    std::unique_ptr<TFF_FISCAL> fiscal;
    int m_id = 1000;
};
