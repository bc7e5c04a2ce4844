#include "registers/OQ_EmpresasLista.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

#include <QBuffer>

namespace kx::registers {

namespace {

const QString Margem = QString(7, QLatin1Char(' '));
const QString Seis = QString(6, QLatin1Char(' '));
constexpr int LinhasPagina = 88;

// State, city and district, joined with AND to what precedes.
void filtroLocal(const SelecaoLista &s, QStringList &condicoes, QVariantMap &params)
{
    if (!s.estado.trimmed().isEmpty()) {
        condicoes << QStringLiteral("estado = :estado");
        params.insert(QStringLiteral("estado"), s.estado.trimmed());
    }
    if (!s.cidade.trimmed().isEmpty()) {
        condicoes << QStringLiteral("cidade = :cidade");
        params.insert(QStringLiteral("cidade"), s.cidade.trimmed());
    }
    if (!s.bairro.trimmed().isEmpty()) {
        condicoes << QStringLiteral("bairro = :bairro");
        params.insert(QStringLiteral("bairro"), s.bairro.trimmed());
    }
}

QString ordem(const SelecaoLista &s)
{
    return s.ordem == 1 ? QStringLiteral("ORDER BY cod_emp") : QStringLiteral("ORDER BY razao_social");
}

kx::data::ConsultaSql monta(const QString &base, const QStringList &condicoes, const QVariantMap &params, const SelecaoLista &s)
{
    kx::data::ConsultaSql c;
    c.sql = base;
    if (!condicoes.isEmpty())
        c.sql += QStringLiteral("\nWHERE ") + condicoes.join(QStringLiteral("\nAND "));
    c.sql += QLatin1Char('\n') + ordem(s);
    c.params = params;
    return c;
}

QString endereco(const EmpresaLista &e, bool tiraAcentos)
{
    auto t = [tiraAcentos](const QString &v) { return tiraAcentos ? TiraAcentos(v.trimmed()) : v.trimmed(); };
    return t(e.endereco) + QStringLiteral(", ") + t(e.numero) + QLatin1Char(' ') + t(e.complemento)
        + QStringLiteral(", ") + t(e.bairro) + QStringLiteral(", ") + t(e.cidade) + QStringLiteral(", ")
        + t(e.estado) + QStringLiteral(" - ") + e.cep.trimmed();
}

} // namespace

kx::data::ConsultaSql consultaListaEmpresas(const SelecaoLista &s)
{
    QStringList condicoes;
    QVariantMap params;
    switch (s.atividade) {
    case 1: condicoes << QStringLiteral("ativa = 'S'"); break;
    case 2: condicoes << QStringLiteral("ativa = 'N'"); break;
    default: condicoes << QStringLiteral("ativa <> ''"); break;
    }
    filtroLocal(s, condicoes, params);
    return monta(QStringLiteral("SELECT * FROM O_Empresa"), condicoes, params, s);
}

kx::data::ConsultaSql consultaEtiquetas(const SelecaoLista &s)
{
    QStringList condicoes;
    QVariantMap params;
    // Only the individual choice narrows the labels to the working company.
    if (s.opcao == 2) {
        condicoes << QStringLiteral("cod_emp = :emp");
        params.insert(QStringLiteral("emp"), s.empresaTrabalho);
    }
    filtroLocal(s, condicoes, params);
    return monta(QStringLiteral("SELECT * FROM O_empresa"), condicoes, params, s);
}

QList<EmpresaLista> leEmpresas(Database *db, Transaction *tr, const kx::data::ConsultaSql &consulta, bool comSocios)
{
    QList<EmpresaLista> lista;
    Query q(db, tr);
    q.setSql(consulta.sql);
    q.setParams(consulta.params);
    q.open();
    while (!q.eof()) {
        EmpresaLista e;
        e.codEmp = q.asString(QStringLiteral("COD_EMP"));
        e.razaoSocial = q.asString(QStringLiteral("RAZAO_SOCIAL"));
        e.telefones = q.asString(QStringLiteral("TELEFONES"));
        e.contato = q.asString(QStringLiteral("CONTATO"));
        e.cpfCnpj = q.asString(QStringLiteral("CPF_CNPJ"));
        e.inscricaoEstadual = q.asString(QStringLiteral("INSCRICAO_ESTADUAL"));
        e.endereco = q.asString(QStringLiteral("ENDERECO"));
        e.numero = q.asString(QStringLiteral("NUMERO"));
        e.complemento = q.asString(QStringLiteral("COMPLEMENTO"));
        e.bairro = q.asString(QStringLiteral("BAIRRO"));
        e.cidade = q.asString(QStringLiteral("CIDADE"));
        e.estado = q.asString(QStringLiteral("ESTADO"));
        e.cep = q.asString(QStringLiteral("CEP"));
        lista << e;
        q.next();
    }
    q.close();
    if (!comSocios)
        return lista;
    for (EmpresaLista &e : lista) {
        Query s(db, tr);
        s.setSql(QStringLiteral("SELECT * from O_Socios where cod_emp = :emp"));
        s.setParam(QStringLiteral("emp"), e.codEmp.trimmed().toInt());
        s.open();
        while (!s.eof()) {
            e.socios << SocioLista{s.asString(QStringLiteral("NOME_SOCIO")), s.asString(QStringLiteral("CARGO")),
                                   s.asString(QStringLiteral("CPF")), s.asString(QStringLiteral("CI")),
                                   s.asDouble(QStringLiteral("PERC_CAPITAL"))};
            s.next();
        }
        s.close();
    }
    return lista;
}

void escreveListaEmpresas(kx::print::TextPrintJob &job, const EscritorioLista &esc, const QList<EmpresaLista> &empresas,
                          bool imprimeSocios)
{
    job.setLinesPerPage(LinhasPagina);
    job.setColumns(96);
    job.setLinesPerInch(8);
    job.setCharsPerInch(12);
    job.setFoldAccents(true);

    const QString traco = Margem + QString(87, QLatin1Char('-'));
    // A company with many partners may run past the page: it goes on under a new header.
    kx::print::TextPageLayout pagina(job);
    auto escreve = [&](const QString &texto) { pagina.put(texto); };
    pagina.setHeader([&](kx::print::TextPageLayout &) {
        escreve(Margem + QStringLiteral("LISTA DE EMPRESAS    ") + TiraAcentos(esc.razaoSocial).trimmed()
                + QStringLiteral("     ") + esc.telefones);
        EmpresaLista e;
        e.endereco = esc.endereco;
        e.numero = esc.numero;
        e.complemento = esc.complemento;
        e.bairro = esc.bairro;
        e.cidade = esc.cidade;
        e.estado = esc.estado;
        e.cep = esc.cep;
        escreve(Margem + Seis + endereco(e, true));
        escreve(traco);
        escreve(Margem + QStringLiteral("COD.  RAZAO SOCIAL                    "));
        escreve(Margem + QStringLiteral("      TELEFONE               CONTATO          CNPJ/CEI/CPF      INSC.EST./CI"));
        escreve(Margem + QStringLiteral("      ENDEREÇO"));
        escreve(traco);
    });
    // The first page's header starts on row 2, the later ones on row 1.
    pagina.start(2);

    int total = 0;
    for (const EmpresaLista &e : empresas) {
        pagina.newPageIfPast(LinhasPagina - 5);
        ++total;
        escreve(Margem + e.codEmp.trimmed().leftJustified(5, QLatin1Char(' ')) + QLatin1Char(' ') + e.razaoSocial);
        escreve(Margem + Seis + e.telefones + QStringLiteral("   ") + e.contato + QStringLiteral("   ") + e.cpfCnpj
                + QStringLiteral("   ") + e.inscricaoEstadual.trimmed());
        escreve(Margem + Seis + endereco(e, false));
        bool socios = false;
        if (imprimeSocios && !e.socios.isEmpty()) {
            socios = true;
            escreve(Margem
                    + QStringLiteral("      ----NOME DO SOCIO-----   --CARGO---   -----CPF------   -----CI-----   % CAPITAL"));
            for (const SocioLista &s : e.socios)
                escreve(Margem + Seis + s.nome + QStringLiteral("   ") + s.cargo + QStringLiteral("   ") + s.cpf
                        + QStringLiteral("   ") + s.ci + QString(7, QLatin1Char(' ')) + FloatToStr(s.percCapital));
        }
        pagina.skip(socios ? 1 : 2);
    }
    pagina.newPageIfPast(LinhasPagina - 5);
    const QString igual = Margem + QString(87, QLatin1Char('='));
    const QString conta = QString::number(total);
    escreve(igual);
    escreve(Margem + QString(76 - conta.size(), QLatin1Char(' ')) + conta + QStringLiteral(" empresa(s)"));
    escreve(igual);
}

QByteArray etiquetasEndereco(const QList<Etiqueta> &lista)
{
    QByteArray bytes;
    QBuffer porta(&bytes);
    porta.open(QIODevice::WriteOnly);
    auto controle = [&porta](char c) { porta.write(&c, 1); };
    int linhaAtual = 0;
    auto em = [&](int linha, int coluna, const QString &texto) {
        ImprimeEm(linha, coluna, linhaAtual, porta, TextoImpressora(texto));
    };

    controle(15);
    for (int i = 0, fila = 0; i < lista.size(); i += 2, ++fila) {
        const int base = fila * 6;
        QList<const Etiqueta *> par{&lista.at(i)};
        if (i + 1 < lista.size())
            par << &lista.at(i + 1);
        static const int colunas[2] = {2, 60};
        static const int colunasCep[2] = {5, 40};
        for (int k = 0; k < par.size(); ++k)
            em(base, colunas[k], par[k]->razaoSocial.leftJustified(50, QLatin1Char(' '), true));
        for (int k = 0; k < par.size(); ++k) {
            const Etiqueta &e = *par[k];
            em(base + 1, colunas[k],
               (e.endereco + QStringLiteral(", ") + e.numero + QStringLiteral(" - ") + e.complemento).left(65));
        }
        for (int k = 0; k < par.size(); ++k) {
            const Etiqueta &e = *par[k];
            em(base + 2, colunas[k], e.bairro + QStringLiteral(" - ") + (e.cidade + QLatin1Char('-') + e.estado).left(65));
        }
        controle(18);
        for (int k = 0; k < par.size(); ++k) {
            em(base + 3, colunasCep[k], par[k]->cep.left(10));
            em(base + 3, colunasCep[k], par[k]->cep.left(10));
        }
        controle(15);
    }
    porta.close();
    return bytes;
}

QByteArray etiquetasEmpresas(const QList<EmpresaLista> &empresas)
{
    QList<Etiqueta> etiquetas;
    for (const EmpresaLista &e : empresas)
        etiquetas << Etiqueta{e.razaoSocial, e.endereco, e.numero, e.complemento, e.bairro, e.cidade, e.estado, e.cep};
    return etiquetasEndereco(etiquetas);
}

} // namespace kx::registers
