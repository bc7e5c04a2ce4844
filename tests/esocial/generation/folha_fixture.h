#pragma once

#include "esocial/component/KdxeSocial.h"
#include "esocial/generation/ConstrutoresFolha.h"
#include "tests/esocial/apoio_esocial.h"
#include "tests/esocial/generation/esocial_fixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestPaths.h"

// The payroll events' data: the company's establishment 001 and its own
// taker row, the payroll items the lines use, and the component on the
// S-1.2 layout with the official schemas.
class FolhaeSocialTest : public ESocialTest
{
protected:
    void SetUp() override
    {
        ESocialTest::SetUp();
        comp.Configuracoes.Geral.VersaoDF = kx::esocial::veS01_02_00;
        comp.Configuracoes.Arquivos.setPathSchemas(kx::test::fixturesDir() + QStringLiteral("/esocial/schemas"));
        kx::esocial::teste::usaCertificado(comp, cert);
        exec(QStringLiteral("update O_EMPRESA set MPISO = '2', CNF1 = '99' where COD_EMP = :p0"), {Company});
        exec(QStringLiteral("insert into O_LOTACAO (COD_EMP, CODLOTACAO, NRINSC) values (:p0, '001', "
                            "'12.345.678/0001-95')"),
             {Company});
        tomadorProprio();
        const struct
        {
            const char *codch, *rd, *gprov;
        } itens[] = {{"100", "R", "HE"}, {"101", "R", "SM"}, {"150", "R", "HE"}, {"253", "R", "13"},
                     {"254", "R", "13"}, {"501", "D", "IN"}, {"560", "D", "PA"}, {"561", "D", "PA"},
                     {"600", "D", "IR"}, {"610", "D", "DA"}};
        for (const auto &i : itens)
            exec(QStringLiteral("insert into P_PTRD (CODCH, RD, GPROV, DESCRICAO) values (:p0, :p1, :p2, :p0)"),
                 {QLatin1String(i.codch), QLatin1String(i.rd), QLatin1String(i.gprov)});
    }

    void tomadorProprio()
    {
        exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, ATIVO) values (:p0, "
                             "'7         ', 'PADARIA', 'S')"),
             {Company});
    }

    // An employee of category 101 admitted in 2020; columns given replace
    // the defaults.
    void empregado(const QString &mat, const QVariantMap &colunas = {})
    {
        QVariantMap v{{QStringLiteral("MAT"), mat},
                      {QStringLiteral("EMPREGADO"), QStringLiteral("EMPREGADO ") + mat},
                      {QStringLiteral("ADMISSAO"), QDate(2020, 2, 1)},
                      {QStringLiteral("CPF"), QStringLiteral("123.456.789-09")},
                      {QStringLiteral("CAT"), 101}};
        for (auto it = colunas.cbegin(); it != colunas.cend(); ++it)
            v.insert(it.key(), it.value());
        QStringList nomes, marcas;
        QVariantList valores{Company};
        for (auto it = v.cbegin(); it != v.cend(); ++it) {
            nomes << it.key();
            marcas << QStringLiteral(":p%1").arg(valores.size());
            valores << it.value();
        }
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, %1) values (:p0, %2)")
                 .arg(nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
             valores);
    }

    void linha(const QString &mat, const char *tipo, const char *codch, const char *referencia, double valor,
               const QDate &datap, const QDate &gpsp = {}, const char *tomador = nullptr)
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, TIPO, CODCH, REFERENCIA, VALOR, DATAP, "
                            "GPSP, COD_TOMADOR) values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9)"),
             {++m_id, Company, mat, QLatin1String(tipo), QLatin1String(codch),
              referencia ? QVariant(QLatin1String(referencia)) : QVariant(QMetaType(QMetaType::QString)), valor,
              QDateTime(datap, QTime(0, 0)),
              gpsp.isValid() ? QVariant(QDateTime(gpsp, QTime(0, 0))) : QVariant(QMetaType(QMetaType::QDateTime)),
              tomador ? QVariant(QLatin1String(tomador)) : QVariant(QMetaType(QMetaType::QString))});
    }

    // An accepted S-1010 receipt of the rubric, as the receipts record it.
    void rubricaEnviada(const QString &identificador, const QString &dados)
    {
        exec(QStringLiteral("insert into P_ENVIO_ESOCIAL (COD_EMP, ID, TIPO_EVENTO, IDENTIFICADOR, DADOS) values "
                            "(:p0, :p1, 'S-1010', :p2, :p3)"),
             {Company, ++m_id, identificador, dados});
    }

    void enviadas(const QStringList &codigos)
    {
        for (const QString &c : codigos)
            rubricaEnviada(c, c + QStringLiteral(" - RUBRICA ") + c);
    }

    void competencia(const char *cp, bool decimo = false, const char *anterior = "  /    ")
    {
        estado.defineCompetencia(QLatin1String(cp));
        estado.DecimoTerceiro = decimo;
        estado.MesAnterior = QLatin1String(anterior);
    }

    // Runs the builder of the event on the keys, as the run starts it.
    template <class Construtor>
    void gera(const char *evento, const QString &chaves, const QString &cpfCnpj = QStringLiteral("12.345.678/0001-95"))
    {
        estado.ChavesSelecionadas = chaves;
        estado.iniciaConstrutor(QLatin1String(evento), kx::esocial::grupoDoConstrutor(QLatin1String(evento)));
        kx::esocial::TGeracaoeSocial g{estado, comp, Company, cpfCnpj, QStringLiteral("PADARIA")};
        Construtor().gera(g);
    }

    // The event's XML with sequence 1, then signed and checked by the
    // official schema.
    template <class Evento>
    QString xmlValido(Evento &e, const char *elemento, kx::esocial::TeSocialSchema schema)
    {
        e.Sequencial = 1;
        EXPECT_TRUE(e.BuildXml());
        const QString xml = e.Xml;
        kx::esocial::teste::confereNoSchema(e, QLatin1String(elemento), schema, elemento);
        return xml;
    }

    // The messages the dialogs showed, in order.
    QStringList mensagens() const
    {
        QStringList l;
        for (const auto &s : dialogs.shown())
            l << s.text;
        return l;
    }

    const kx::test::CertificadoTeste cert;
    kx::esocial::TKdxeSocial comp;
    kx::test::ScriptedDialogs dialogs;
    int m_id = 0;
};
