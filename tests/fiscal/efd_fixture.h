#pragma once

#include <QLineEdit>
#include "tests/support/TestPaths.h"

#include "fiscal/EfdArquivo.h"
#include "fiscal/EfdBloco0.h"
#include "fiscal/FU_SPED.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/fiscal/efd_verificador.h"
#include "tests/fiscal/livros_fixture.h"

#include <QDir>

namespace efd = kx::fiscal::efd;

// The lines of a record type, without their line breaks.
inline QStringList doTipo(const QByteArray &arquivo, const QString &reg)
{
    QStringList r;
    for (const QByteArray &l : arquivo.split('\n'))
        if (l.startsWith(('|' + reg + '|').toLatin1()))
            r << QString::fromLatin1(l).trimmed();
    return r;
}

// The lines from the first record of type `primeiro` to the first of type
// `ultimo` after it, with their line breaks; empty when either is missing.
inline QByteArray trecho(const QByteArray &arquivo, const char *primeiro, const char *ultimo)
{
    const qsizetype inicio = arquivo.indexOf(QByteArray("|") + primeiro + '|');
    const qsizetype fim = inicio < 0 ? -1 : arquivo.indexOf("\r\n", arquivo.indexOf(QByteArray("|") + ultimo + '|', inicio));
    return inicio < 0 || fim < 0 ? QByteArray() : arquivo.mid(inicio, fim + 2 - inicio);
}

// The fields of a record line, the code first.
inline QStringList campos(const QString &linha)
{
    return linha.mid(1, linha.size() - 2).split(QLatin1Char('|'));
}

// The company, its accountant and the registers of the EFD ICMS/IPI files,
// the run straight from the writer or through the form.
class Efd : public LivrosFiscaisTest
{
protected:
    void SetUp() override
    {
        LivrosFiscaisTest::SetUp();
        exec("update O_EMPRESA set CPF_CNPJ = '12.345.678/0001-95', INSCRICAO_ESTADUAL = '110.042.490.114', "
             "INSCRICAO_MUNICIPAL = '1.234.567-8', CIDADE = 'SÃO PAULO', ESTADO = 'SP', ENDERECO = 'RUA DAS FLORES', "
             "NUMERO = '120', COMPLEMENTO = 'SALA 2', BAIRRO = 'CENTRO', CEP = '01001-000', "
             "TELEFONES = '(11)3333-4444 (11)98765-4321', EMAIL = ' padaria@exemplo.com.br ', MMEPES = 'N', "
             "MPROD = 'S' where COD_EMP = 7");
        dm->OS_Empresas->refresh();
        contador("CARLOS CONTADOR", "123.456.789-09", "1SP123456", "carlos@escritorio.com.br");
        exec("update O_VARIAVEL set CEP = '01310-100', ENDERECO = 'AV. PAULISTA', NUMERO = '1000', "
             "COMPLEMENTO = 'CJ 12', BAIRRO = 'BELA VISTA', TELEFONES = '(11)3232-1010', ESTADO = 'SP', "
             "CIDADE = 'SÃO PAULO'");
        dm->OS_Variavel->refresh();
        municipio("SP", "SAO PAULO", "3550308");
        municipio("SP", "SANTA BARBARA D'OESTE", "3545803");
        municipio("PR", "CURITIBA", "4106902");
    }

    void contador(const QVariant &nome, const QVariant &documento, const QVariant &crc, const QVariant &email)
    {
        exec("update O_VARIAVEL set CONTADOR = :p0, CPF_CNPJ_CONTADOR = :p1, NUM_CRC = :p2, EMAIL = :p3",
             {nome, documento, crc, email});
        dm->OS_Variavel->refresh();
    }

    void municipio(const char *uf, const char *cidade, const char *codigo)
    {
        insere("T_MUNI", {{"UF", uf}, {"CIDADE", cidade}, {"COD_MUNIR", codigo}});
    }

    void endereco(const char *tabela, const char *chave, int cod, const char *cidade, const char *endereco)
    {
        exec(QStringLiteral("update %1 set CIDADE = :p0, ENDERECO = :p1, NUMERO = '10', BAIRRO = 'CENTRO' "
                            "where COD_EMP = 7 and %2 = :p2")
                 .arg(QLatin1String(tabela), QLatin1String(chave)),
             {cidade, endereco, cod});
    }

    void natureza(int cod, const char *descricao, const char *cfops)
    {
        insere("F_NATU", {{"COD_NATU", cod}, {"COD_EMP", Company}, {"DESCRICAO", descricao}, {"CFOP", cfops}});
    }

    static efd::Opcoes opcoes(const QString &inicio, const QString &fim)
    {
        efd::Opcoes o;
        o.dataInicial = inicio;
        o.dataFinal = fim;
        return o;
    }

    // The file of a run straight from the writer, its notices in avisos.
    QByteArray gera(const efd::Opcoes &o)
    {
        avisos.clear();
        periodo(o.dataInicial, o.dataFinal);
        efd::GeradorEfd g(o);
        g.onAviso = [this](const QString &l) { avisos << l; };
        if (!g.prepara())
            return {};
        g.gera();
        return leArquivo(QDir(program.path()).filePath("Editor.txt"));
    }

    QByteArray gera(const QString &inicio, const QString &fim) { return gera(opcoes(inicio, fim)); }

    // The small company of the golden file: one entry from a supplier that
    // is also a customer, one exit to another customer, three units, two natures.
    void pequenaEmpresa()
    {
        serie("NFE", "1", "55", "50");
        produto("P001", "FARINHA DE TRIGO 5KG", "UN", "11010010", 18, 0, 0, 0);
        produto("P002", "FERMENTO BIOLÓGICO", "kg", "21021090", 12, 0, 0, 0);
        produto("P003", "ÓLEO DE SOJA | 900ML", "LATA", "15079011", 0, 0, 0, 0);
        fornecedor(1, "MOINHO BOM GRÃO LTDA", "98.765.432/0001-10", "9012345678", "PR");
        endereco("F_FORNECEDOR", "COD_FORNECEDOR", 1, "CURITIBA", "RUA XV DE NOVEMBRO");
        cliente(1, "MOINHO BOM GRÃO (CLIENTE)", "98.765.432/0001-10", "9012345678", "PR");
        endereco("F_CLIENTE", "COD_CLIENTE", 1, "CURITIBA", "AV. SETE DE SETEMBRO");
        cliente(2, "JOSÉ DA SILVA", "123.456.789-01", "ISENTO", "SP");
        endereco("F_CLIENTE", "COD_CLIENTE", 2, "Santa Bárbara d'Oeste", "RUA DO COMÉRCIO");
        natureza(1, "COMPRA PARA COMERCIALIZAÇÃO", "1.102, 2.102");
        natureza(2, "VENDA DE MERCADORIA", "5.102, 6.102");
        const int e = documento(true, QDate(2024, 3, 5), "NFE", "1", "1001", 500,
                                {{"UF", "PR"}, {"COD_FOR", 1}, {"CHAVE", "41240398765432000110550010000010011000010011"}});
        linha(true, e, "1200", "2.102", 500, 12, 60);
        item(true, e, 1, "P001", 50, 8, 400, 12, "2.102");
        item(true, e, 2, "P003", 20, 5, 100, 12, "2.102");
        const int x = documento(false, QDate(2024, 3, 10), "NFE", "1", "57", 150,
                                {{"UF", "SP"}, {"COD_CLI", 2}, {"COD_NATU", 2},
                                 {"CHAVE", "35240312345678000195550010000000571000000577"}});
        linha(false, x, "1800", "5.102", 150, 18, 27);
        item(false, x, 1, "P001", 10, 10, 100, 18, "5.102");
        item(false, x, 2, "P002", 2, 25, 50, 18, "5.102");
    }

    void ecfSerie(const char *serieEcf, const char *modelo, const char *descricao, const char *caixa)
    {
        serie("ECF", serieEcf, modelo, "2D", "BE0123456789");
        exec("update F_AIDF set DESCRICAO = :p0, SUB_SERIE = :p1 where COD_EMP = 7 and ESPECIE = 'ECF' and SERIE = :p2",
             {descricao, caixa, serieEcf});
    }

    // A fiscal-printer day: lines 1700 (taxed at 17 %), F, DESC and CANC, two items.
    int diaEcf(const QDate &data, const char *serieEcf, const char *reducao)
    {
        const int d = documento(false, data, "ECF", serieEcf, reducao, 1000,
                                {{"CRO", "7"}, {"ORDEMINI", "123"}, {"ORDEMFIM", "4567"}});
        linha(false, d, "1700", "5.102", 600, 17, 102);
        linha(false, d, "F", "5.405", 300);
        linha(false, d, "DESC", "5.102", 50);
        linha(false, d, "CANC", "5.102", 50);
        item(false, d, 1, "P001", 10, 60, 600, 17, "5.102");
        item(false, d, 2, "P003", 2.5, 2.5, 0, 0, "5.405");
        return d;
    }

    // The small company's month with one document of every kind block C knows.
    void mesCompleto()
    {
        pequenaEmpresa();
        serie("NFC", "1", "65", "65");
        ecfSerie("1", "2D", "IMPRESSORA FISCAL MP-4000", "01");
        situacao("1700", "TR");
        situacao("F", "OU");
        situacao("DESC", "OU");
        situacao("CANC", "OU");
        fornecedor(3, "DISTRIBUIDORA PAULISTA", "33.444.555/0001-66", "123456789", "SP");
        endereco("F_FORNECEDOR", "COD_FORNECEDOR", 3, "SAO PAULO", "RUA AUGUSTA");

        // NF-e entry: goods for resale (no IPI credit) and goods for use (no ICMS credit).
        const int e2 = documento(true, QDate(2024, 3, 12), "NFE", "1", "2002", 115.5,
                                 {{"COD_FOR", 3}, {"COD_NATU", 1},
                                  {"CHAVE", "35240333444555000166550010000020021000020023"}});
        item(true, e2, 1, "P001", 10, 8, 80, 18, "1.102", {{"VALORIPI", 4}});
        item(true, e2, 2, "P003", 2, 15, 30, 12, "1.556", {{"VALORIPI", 1.5}});
        // A model 01 invoice that carries a key anyway, FOB.
        const int e3 = documento(true, QDate(2024, 3, 15), "NF", "1", "3003", 32,
                                 {{"COD_FOR", 1}, {"COD_NATU", 1}, {"CIF_FOB", "2"},
                                  {"CHAVE", "41240398765432000110550020000030031000030039"}});
        item(true, e3, 1, "P002", 3, 10, 30, 12, "2.403", {{"VALORIPI", 2}});
        // Two items of 8,3334 of ICMS each; a negative discount.
        const int x2 = documento(false, QDate(2024, 3, 20), "NFE", "1", "58", 98.04,
                                 {{"COD_CLI", 2}, {"COD_NATU", 2}, {"CIF_FOB", "1"},
                                  {"CHAVE", "35240312345678000195550010000000581000000582"}});
        item(false, x2, 1, "P001", 1, 49.02, 49.02, 17, "5.102");
        item(false, x2, 2, "P001", 1, 49.02, 49.02, 17, "5.102", {{"DESCONTO", -0.5}});
        const int nfce = documento(false, QDate(2024, 3, 21), "NFC", "1", "901", 30,
                                   {{"CHAVE", "35240312345678000195650010000009011000009015"}});
        item(false, nfce, 1, "P003", 2, 15, 30, 18, "5.102");
        const int zero = documento(false, QDate(2024, 3, 22), "NFE", "1", "59", 0, {{"COD_CLI", 2}, {"COD_NATU", 2}});
        item(false, zero, 1, "P001", 1, 10, 10, 18, "5.102");
        const int canc = documento(false, QDate(2024, 3, 23), "NFE", "1", "60", 200,
                                   {{"COD_CLI", 2}, {"COD_NATU", 2}, {"OBS", "Cancelada"},
                                    {"CHAVE", "35240312345678000195550010000000601000000602"}});
        item(false, canc, 1, "P001", 20, 10, 200, 18, "5.102");
        linha(false, canc, "CANC", "5.949", 200);
        diaEcf(QDate(2024, 3, 31), "1", "245");
    }

    // Opens the form as the fiscal form's button does, runs acao on it.
    void mostraFormulario(const QString &inicio, const QString &fim, const std::function<void(TFF_SPED *)> &acao)
    {
        periodo(inicio, fim);
        dialogos.form(QStringLiteral("TFF_SPED"), [&](QDialog *d) {
            auto *f = qobject_cast<TFF_SPED *>(d);
            ASSERT_NE(f, nullptr);
            acao(f);
            if (f->isVisible())
                f->accept();
        });
        kx::ui::abreFormulario<TFF_SPED>(nullptr, 0,
                                         {{QStringLiteral("datai"), inicio}, {QStringLiteral("dataf"), fim}});
    }

    QStringList avisos;
};

inline QByteArray golden(const char *nome)
{
    return leArquivo((kx::test::fixturesDir() + QStringLiteral("/fiscal/")) + QLatin1String(nome));
}

