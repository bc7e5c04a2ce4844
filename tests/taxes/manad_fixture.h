#pragma once

#include "taxes/ManadArquivo.h"
#include "tests/data/dm_fixture.h"

#include <QBuffer>
#include <QDate>

// Company 7 of Vitória (ES), the office and its accountant, the software
// house of the installation; the chart, balances, entries and payroll the
// tests add through the helpers.
class ManadTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        exec(QStringLiteral("delete from P_PTRD"));
        exec(QStringLiteral("update or insert into T_MUNI (UF, CIDADE, COD_MUNIR) values ('ES', 'VITORIA', '3205309') "
                            "matching (UF, CIDADE)"));
        exec(QStringLiteral(
            "insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, CPF_CNPJ, CPF_CNPJ_CONTADOR, NUM_CRC, ENDERECO, NUMERO, "
            "COMPLEMENTO, BAIRRO, CEP, ESTADO, TELEFONES, FAX, EMAIL) values (1, ' ESCRITORIO CONTABIL LTDA ', "
            "'33.000.167/0001-01', '123.456.789-09', 'ES012345', 'RUA SETE', '100', 'SALA 2', 'CENTRO', '29010-000', "
            "'ES', '(27) 3333-4444', '', 'contato@escritorio.com.br')"));
        empresa("11.222.333/0001-81");
    }

    void empresa(const char *cpfCnpj)
    {
        exec(QStringLiteral("update or insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ESTADO, CIDADE, "
                            "INSCRICAO_ESTADUAL, INSCRICAO_MUNICIPAL) values (:p0, 'EMPRESA MODELO LTDA', :p1, 'ES', "
                            "'Vitória', '081.234.56-7', '12345') matching (COD_EMP)"),
             {Company, QLatin1String(cpfCnpj)});
    }

    void conta(const char *n, int grau, const char *titulo)
    {
        exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO) values "
                            "(:p0, :p1, :p2, :p3, (select coalesce(max(ID_PLANO), 0) + 1 from C_PLANO))"),
             {Company, QLatin1String(n), grau, QString::fromUtf8(titulo)});
    }

    // A balance row of the year: column = value pairs.
    void saldo(int ano, const char *n, const QVariantMap &colunas)
    {
        QString nomes, valores;
        QVariantList v{Company, ano, QLatin1String(n)};
        for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) {
            nomes += QStringLiteral(", ") + it.key();
            valores += QStringLiteral(", :p%1").arg(v.size());
            v << it.value();
        }
        exec(QStringLiteral("insert into C_PLANOAUX (COD_EMP, ANO, N_CONTA, ID_PLANO, ID%1) values (:p0, :p1, :p2, 0, "
                            "(select coalesce(max(ID), 0) + 1 from C_PLANOAUX)%2)")
                 .arg(nomes, valores),
             v);
    }

    void lancamento(const QDate &d, const char *n, int lance, const char *cparti, double deb, double cre,
                    const char *lote = "001", const char *historico = "", const char *ccusto = "")
    {
        exec(QStringLiteral("insert into C_LANCAMENTOS (COD_EMP, DATAL, N_CONTA, N_LANCE, CPARTI, VR_DEBITO, "
                            "VR_CREDITO, LOTE, HISTORICO, COD_CCUSTO, ID_PLANO, ID) values (:p0, :p1, :p2, :p3, :p4, "
                            ":p5, :p6, :p7, :p8, :p9, 0, (select coalesce(max(ID), 0) + 1 from C_LANCAMENTOS))"),
             {Company, QDateTime(d, QTime(0, 0)), QLatin1String(n), lance, QLatin1String(cparti), deb, cre,
              QLatin1String(lote), QString::fromUtf8(historico), QLatin1String(ccusto)});
    }

    struct Empregado
    {
        const char *mat;
        const char *nome;
        const char *cpf;
        int cat;
        QDate admissao;
        QDate demissao = {};
        const char *ativo = "S";
        const char *pis = "";
        QDate nascimento = {};
        const char *cbo = "";
        const char *agno = "";
        const char *cargo = "";
    };

    void empregado(const Empregado &e)
    {
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, CPF, CAT, ADMISSAO, DEMISSAO, ATIVO, PIS, "
                            "DAT_NAS, CBO, AGNO, CARGO) values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, "
                            ":p10, :p11, :p12)"),
             {Company, QLatin1String(e.mat), QString::fromUtf8(e.nome), QLatin1String(e.cpf), e.cat,
              QDateTime(e.admissao, QTime(0, 0)),
              e.demissao.isValid() ? QVariant(QDateTime(e.demissao, QTime(0, 0))) : QVariant(),
              e.ativo ? QVariant(QLatin1String(e.ativo)) : QVariant(), QLatin1String(e.pis),
              e.nascimento.isValid() ? QVariant(QDateTime(e.nascimento, QTime(0, 0))) : QVariant(),
              QLatin1String(e.cbo), QLatin1String(e.agno), QLatin1String(e.cargo)});
    }

    void dependente(const char *mat, const char *nome, const QDate &nascimento)
    {
        exec(QStringLiteral("insert into P_DEPENDENTE (COD_EMP, MAT, NOME, DT_NASC) values (:p0, :p1, :p2, :p3)"),
             {Company, QLatin1String(mat), QLatin1String(nome), QDateTime(nascimento, QTime(0, 0))});
    }

    void tomador(const char *cod, const char *nome, const char *insc)
    {
        exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ) values "
                            "(:p0, :p1, :p2, :p3)"),
             {Company, QLatin1String(cod), QLatin1String(nome), QLatin1String(insc)});
    }

    // A payroll item: its class, earning ("R") or deduction, INSS and income-tax flags.
    void item(const char *codch, const char *descricao, const char *gprov, const char *rd, const char *inss,
              const char *ir)
    {
        exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, GPROV, RD, INSS, IR) values "
                            "(:p0, :p1, :p2, :p3, :p4, :p5)"),
             {QLatin1String(codch), QLatin1String(descricao), QLatin1String(gprov), QLatin1String(rd),
              QLatin1String(inss), QLatin1String(ir)});
    }

    void resultado(const char *mat, const QDate &data, const char *tipo, const char *codch, double valor,
                   const char *tomador = "", const char *comp = "")
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO, COD_TOMADOR, "
                            "COMP) values (gen_id(GEN_P_PROVENTOS, 1), :p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7)"),
             {Company, QLatin1String(mat), QLatin1String(codch), valor, QDateTime(data, QTime(0, 0)),
              QLatin1String(tipo), QLatin1String(tomador), QLatin1String(comp)});
    }

    void historico(const char *cod, const char *lote, const char *contad, const char *contac)
    {
        exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_HIST, COD_LOTE, CONTAD, CONTAC) values "
                            "(:p0, :p1, :p2, :p3, :p4)"),
             {Company, QLatin1String(cod), QLatin1String(lote), QLatin1String(contad), QLatin1String(contac)});
    }

    void mapa(const char *codch, const char *hist)
    {
        exec(QStringLiteral("insert into C_HISTORICO_CODCH (COD_EMP, CODCH, COD_HIST, COD_LOTE) values "
                            "(:p0, :p1, :p2, 'PES')"),
             {Company, QLatin1String(codch), QLatin1String(hist)});
    }

    kx::taxes::manad::OpcoesManad opcoes(kx::taxes::manad::Blocos b, const char *ini = "01/01/2024",
                                         const char *fim = "31/03/2024")
    {
        kx::taxes::manad::OpcoesManad o;
        o.codEmp = Company;
        o.dataInicial = QLatin1String(ini);
        o.dataFinal = QLatin1String(fim);
        o.blocos = b;
        o.desenvolvedor = {.nome = QStringLiteral("SISTEMAS KORDEX LTDA"),
                           .cnpj = QStringLiteral("11.444.777/0001-61"),
                           .cpfResponsavel = QStringLiteral("111.444.777-35"),
                           .telefone1 = QStringLiteral("2733334444"),
                           .email = QStringLiteral("suporte@kordex.com.br")};
        return o;
    }

    QByteArray arquivo(const kx::taxes::manad::OpcoesManad &o, QStringList *avisos = nullptr)
    {
        kx::taxes::manad::GeracaoManad g(dm->DB_Main, dm->Tran_Main, o);
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        g.escreve(b);
        if (avisos)
            *avisos = g.avisos();
        return b.data();
    }

    // The lines of a register, without their CR LF.
    static QList<QByteArray> linhas(const QByteArray &arquivo, const char *registro)
    {
        QList<QByteArray> r;
        for (const QByteArray &l : arquivo.split('\n'))
            if (l.startsWith(QByteArray(registro) + '|'))
                r << l.chopped(1);
        return r;
    }
};
