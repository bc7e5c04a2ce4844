#include "payroll/documents/EmployeeListing.h"

#include "payroll/SalarioFamilia.h"
#include "platform/print/TextPrintJob.h"

namespace kx::payroll::documentos {

namespace {

QString lfEsp(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString lfTam(const QString &s, int n)
{
    return s.leftJustified(n, QLatin1Char(' '), true);
}

QString lfMargem()
{
    return lfEsp(ListaFuncionarios::moldura.margem);
}

// Texts placed at page columns on one line, from column 13.
QString lfColunas(std::initializer_list<std::pair<int, QString>> textos)
{
    return textosEmColunas(textos, 13);
}

} // namespace

std::optional<SelecaoSql> selecaoListaFuncionarios(int codEmp, const OpcoesListaFuncionarios &o)
{
    SelecaoSql s;
    s.params = {{QStringLiteral("emp"), codEmp}};
    QStringList cond{QStringLiteral("COD_EMP = :emp"), QStringLiteral("ATIVO = 'S'")};
    const bool comDatas = o.periodo;
    auto entre = [&](const char *coluna) {
        cond << QStringLiteral("%1 >= :ini").arg(QLatin1String(coluna)) << QStringLiteral("%1 <= :fim").arg(QLatin1String(coluna));
    };
    if (o.individual) {
        if (o.cargos.isEmpty())
            return std::nullopt;
        QStringList marcas;
        for (int i = 0; i < o.cargos.size(); ++i) {
            marcas << QStringLiteral(":c%1").arg(i);
            s.params.insert(QStringLiteral("c%1").arg(i), o.cargos.at(i));
        }
        cond << QStringLiteral("CARGO in (%1)").arg(marcas.join(QStringLiteral(", ")));
        if (o.opcao == OpcoesListaFuncionarios::Ativos) {
            if (comDatas) {
                entre("ADMISSAO");
                if (o.demissaoEmBranco)
                    cond << QStringLiteral("DEMISSAO is null");
            } else {
                cond << QStringLiteral("ADMISSAO <= :fim") << QStringLiteral("DEMISSAO is null");
            }
        } else if (o.opcao == OpcoesListaFuncionarios::Demitidos) {
            if (comDatas)
                entre("DEMISSAO");
            else
                cond << QStringLiteral("DEMISSAO is not null");
        }
    } else if (o.opcao == OpcoesListaFuncionarios::Ativos) {
        if (comDatas) {
            entre("ADMISSAO");
            if (o.demissaoEmBranco)
                cond << QStringLiteral("DEMISSAO is null");
        } else {
            cond << (o.demissaoEmBranco ? QStringLiteral("(ADMISSAO >= :ini or DEMISSAO is null)") : QStringLiteral("ADMISSAO >= :ini"));
        }
    } else if (o.opcao == OpcoesListaFuncionarios::Demitidos) {
        if (comDatas)
            entre("DEMISSAO");
        else
            cond << QStringLiteral("DEMISSAO is not null");
    } else {
        if (comDatas) {
            entre("ADMISSAO");
            if (o.demissaoEmBranco)
                cond << QStringLiteral("DEMISSAO is null");
        } else {
            cond << QStringLiteral("ADMISSAO <= :fim");
        }
    }
    s.sql = QStringLiteral("select * from P_FOLHA where ") + cond.join(QStringLiteral(" and "));
    static const char *ordens[] = {" order by EMPREGADO", " order by MAT", " order by CARGO", " order by ADMISSAO"};
    if (o.ordem >= 0 && o.ordem < 4)
        s.sql += QLatin1String(ordens[o.ordem]);
    // Only the dates the text names: the database refuses unused parameters.
    if (s.sql.contains(QLatin1String(":ini")))
        s.params.insert(QStringLiteral("ini"), QDateTime(o.inicio, QTime(0, 0)));
    if (s.sql.contains(QLatin1String(":fim")))
        s.params.insert(QStringLiteral("fim"), QDateTime(o.fim, QTime(0, 0)));
    return s;
}

void ListaFuncionarios::preparaPagina(kx::print::TextPrintJob &job) const
{
    job.setLinesPerPage(88);
    job.setColumns(160);
    job.setLinesPerInch(8);
    job.setCharsPerInch(20);
    job.setFoldAccents(true);
}

QString ListaFuncionarios::emMoldura(const QString &conteudo) const
{
    return lfMargem() + lfTam(conteudo, 128) + QLatin1Char('|');
}

void ListaFuncionarios::cabecalho(kx::print::TextPrintJob &job, const Ficha &empresa)
{
    auto e = [&empresa](const char *c) { return empresa.aparado(QLatin1String(c)); };
    const QString traco = QLatin1Char('|') + QString(127, QLatin1Char('-')) + QLatin1Char('|');
    const QString igual = QLatin1Char('|') + QString(127, QLatin1Char('=')) + QLatin1Char('|');
    job.print(2, 1, lfMargem() + QString(129, QLatin1Char('-')));
    job.print(3, 1, emMoldura(lfTam(QStringLiteral("| LISTA DE FUNCIONARIOS"), 102) + hoje.toString(QStringLiteral("dd/MM/yyyy"))));
    job.print(4, 1, emMoldura(traco));
    job.print(5, 1, emMoldura(QStringLiteral("|  Empresa: ") + empresa.texto(QStringLiteral("RAZAO_SOCIAL"))
                              + QStringLiteral("       CNPJ/CEI: ") + empresa.texto(QStringLiteral("CPF_CNPJ"))));
    job.print(6, 1, emMoldura(QStringLiteral("| Endereco: ") + e("ENDERECO") + QStringLiteral(", ") + e("NUMERO")
                              + QLatin1Char(' ') + e("COMPLEMENTO") + QStringLiteral(", ") + e("BAIRRO")
                              + QStringLiteral(", ") + e("CIDADE") + QStringLiteral(", ") + e("ESTADO")));
    if (nomeECpf) {
        job.print(7, 1, emMoldura(traco));
        job.print(8, 1, emMoldura(QStringLiteral("| ") + lfTam(QStringLiteral("      NOME"), 50) + QStringLiteral("      CPF")));
        job.print(9, 1, emMoldura(igual));
        m_linha = 10;
    } else {
        job.print(7, 1, emMoldura(igual));
        m_linha = 8;
    }
}

void ListaFuncionarios::linha(kx::print::TextPrintJob &job, const QString &texto, const Ficha &empresa)
{
    // A block longer than what is left of the page goes on under the header.
    if (m_linha > job.linesPerPage()) {
        job.newPage();
        cabecalho(job, empresa);
    }
    job.print(m_linha++, 1, texto);
}

double ListaFuncionarios::salarioBase(const Ficha &e) const
{
    const double qtd = dados.primeiraEntrada.value(e.aparado(QStringLiteral("MAT")), 0.0);
    if (qtd <= 0)
        return 0;
    if (e.aparado(QStringLiteral("CDPISO")).isEmpty())
        return qtd;
    const QString chave = e.aparado(QStringLiteral("CDSIND")) + QLatin1Char('|') + e.aparado(QStringLiteral("CDPISO"));
    if (!dados.temItemSalario || !dados.pisos.contains(chave))
        return 0;
    const auto [valor, tipo] = dados.pisos.value(chave);
    if (tipo.trimmed() != QLatin1String("H"))
        return valor > 0 ? valor : 0;
    const double horas = e.valor(QStringLiteral("QTD_SAL"));
    return valor * (horas > 0 ? horas : 220);
}

QStringList ListaFuncionarios::bloco(const Ficha &f) const
{
    auto t = [&f](const char *c) { return f.texto(QLatin1String(c)); };
    auto a = [&f](const char *c) { return f.aparado(QLatin1String(c)); };
    const QString mat = a("MAT");
    QStringList l;
    if (nomeECpf) {
        l << emMoldura(QStringLiteral("| ") + lfTam(t("EMPREGADO"), 50) + QStringLiteral("  ") + a("CPF"));
        return l;
    }
    const bool afastados = opcoes.opcao == OpcoesListaFuncionarios::Afastados;
    if (afastados && !dados.afastamento.contains(mat))
        return l;
    QString id;
    if (opcoes.ordem == 0)
        id = QStringLiteral("| ") + t("EMPREGADO") + QStringLiteral(" (") + mat + QLatin1Char(')') + lfEsp(11) + t("CARGO")
             + lfEsp(3) + t("COD_TOMADOR");
    else if (opcoes.ordem == 1)
        id = QStringLiteral("| ") + mat + lfEsp(3) + t("EMPREGADO") + lfEsp(12) + t("CARGO") + lfEsp(3) + t("COD_TOMADOR");
    else
        id = QStringLiteral("| ") + a("CARGO") + lfEsp(3) + t("EMPREGADO") + QStringLiteral(" (") + mat + QLatin1Char(')')
             + lfEsp(3) + t("COD_TOMADOR");
    id = lfTam(id, 99) + QStringLiteral("DATA NASCIMENTO: ") + t("DAT_NAS");
    l << emMoldura(id);
    l << emMoldura(QStringLiteral("|     ADMISSAO: ") + a("ADMISSAO") + QStringLiteral("  PIS: ") + t("PIS")
                   + QStringLiteral("  CARGO: ") + t("CARGO") + QStringLiteral("  EST CIVIL: ") + t("CIVIL"));
    if (!a("DEMISSAO").isEmpty())
        l << emMoldura(QStringLiteral("|     DEMISSAO: ") + a("DEMISSAO") + QStringLiteral("  TIPO DE AVISO: ") + t("AVISO")
                       + QStringLiteral("  DATA DO AVISO: ") + t("DTAVISO") + QStringLiteral("  MOTIVO: ")
                       + dados.causas.value(a("CAUSA")).trimmed());
    if (resumida)
        return l;
    l << emMoldura(QStringLiteral("|     ENDERECO: ") + t("ENDERECO") + QStringLiteral(", ") + t("BAIRRO") + QStringLiteral(", ")
                   + t("CIDADE") + QLatin1Char('-') + t("UF") + QLatin1Char(' ') + t("CEP"));
    l << emMoldura(QStringLiteral("|     CTPS: ") + a("NCTPS") + QLatin1Char('/') + a("SCTPS") + QLatin1Char('-') + a("ECTPS")
                   + QStringLiteral("  DT-NASC:") + a("DAT_NAS") + QStringLiteral("  CBO:") + t("CBO")
                   + QStringLiteral("  GR INST:") + t("GI") + QStringLiteral("  CNH:") + t("CNH"));
    l << emMoldura(QStringLiteral("|     CPF: ") + t("CPF") + QStringLiteral("  ID:") + t("CI") + QStringLiteral("  Mae:") + t("MAE")
                   + QStringLiteral("  Pai:") + t("PAI"));
    l << emMoldura(QStringLiteral("|     SAL.BASE: R$") + textoValor(salarioBase(f))
                   + (a("COD_SALARIO") == QLatin1String("M") ? QStringLiteral(" por mês") : QStringLiteral(" por hora"))
                   + lfEsp(25) + QStringLiteral("Fone: ") + t("FONE"));
    if (afastados) {
        const Ficha &af = dados.afastamento[mat];
        const QString fim = af.texto(QStringLiteral("AFF"));
        l << emMoldura(QStringLiteral("| INICIO DO AFASTAMENTO: ") + af.texto(QStringLiteral("AFI"))
                       + (fim.isEmpty() ? QString() : QStringLiteral("  FIM DO AFASTAMENTO: ") + fim + QStringLiteral("  ")));
        const QString causa = af.aparado(QStringLiteral("AFICA"));
        if (dados.causas.contains(causa))
            l << emMoldura(QStringLiteral("| CAUSA DO AFASTAMENTO: ") + dados.causas.value(causa));
    }
    const QString abre = QLatin1Char('|') + lfEsp(5) + QString(122, QLatin1Char('-')) + QLatin1Char('|');
    const QList<Ficha> deps = dados.dependentes.value(mat);
    if (!deps.isEmpty()) {
        l << lfMargem() + abre
          << lfMargem()
                 + lfColunas({{13, QStringLiteral("|")}, {19, QStringLiteral("|")}, {25, QStringLiteral("NOME DO DEPENDENTE")},
                              {62, QStringLiteral("|")}, {64, QStringLiteral("NASCIMENTO")}, {75, QStringLiteral("|")},
                              {76, QStringLiteral("DATA ENTREGA")}, {88, QStringLiteral("|")},
                              {93, QStringLiteral("LOCAL DE NASCIMENTO")}, {116, QStringLiteral("|")},
                              {118, QStringLiteral("TIPO DE DEPENDENCIA")}, {141, QStringLiteral("|")}});
        for (const Ficha &d : deps) {
            if (!filhoComSalarioFamilia(d.data(QStringLiteral("DT_NASC")), opcoes.inicio))
                continue;
            auto dt = [&d](const char *c) { return d.texto(QLatin1String(c)); };
            l << lfMargem() + QStringLiteral("|     |") + QString(42, QLatin1Char('-')) + QLatin1Char('|') + QString(12, QLatin1Char('-'))
                     + QLatin1Char('|') + QString(12, QLatin1Char('-')) + QLatin1Char('|') + QString(27, QLatin1Char('-'))
                     + QLatin1Char('|') + QString(24, QLatin1Char('-')) + QLatin1Char('|');
            // The name from column 20, under its heading's cell.
            l << lfMargem() + QStringLiteral("|     |") + lfTam(dt("NOME"), 41) + QStringLiteral(" | ") + lfTam(dt("DT_NASC"), 10)
                     + QStringLiteral(" | ") + lfTam(dt("DT_ENTREGA"), 10) + QStringLiteral(" | ") + lfTam(dt("LOCAL_REG"), 25)
                     + QStringLiteral(" | ") + lfTam(dados.tiposDependente.value(d.aparado(QStringLiteral("TIPODEP"))), 22)
                     + QStringLiteral(" |");
            bool certidao = false;
            for (const char *c : {"CARTORIO", "REGISTRO", "LIVRO", "FOLHA", "DT_BAIXA"})
                certidao = certidao || !d.aparado(QLatin1String(c)).isEmpty();
            if (certidao)
                l << lfMargem() + QStringLiteral("|     | CARTORIO:")
                         + lfTam(lfTam(dt("CARTORIO"), 14) + QStringLiteral(" REGISTRO:") + lfTam(dt("REGISTRO"), 7)
                                     + QStringLiteral(" | LIVRO:") + lfTam(dt("LIVRO"), 4) + QStringLiteral(" | FOLHA:")
                                     + lfTam(dt("FOLHA"), 4) + QStringLiteral(" | DT.BAIXA:") + lfTam(dt("DT_BAIXA"), 16)
                                     + QStringLiteral(" |"),
                                 110)
                         + QStringLiteral(" |");
        }
    }
    const QList<Ficha> fer = dados.ferias.value(mat);
    if (listaFerias && !fer.isEmpty()) {
        l << lfMargem() + abre
          << lfMargem()
                 + lfColunas({{13, QStringLiteral("|")}, {19, QStringLiteral("|")}, {21, QStringLiteral("PERÍODO INICIAL")},
                              {37, QStringLiteral("|")}, {39, QStringLiteral("PERÍODO FINAL")}, {55, QStringLiteral("|")},
                              {57, QStringLiteral("G O Z O INICIAL")}, {73, QStringLiteral("|")},
                              {75, QStringLiteral("G O Z O FINAL")}, {91, QStringLiteral("|")},
                              {93, QStringLiteral("DIAS VENDIDOS")}, {109, QStringLiteral("|")}, {141, QStringLiteral("|")}})
          << lfMargem() + QLatin1Char('|') + lfEsp(5) + QString(90, QLatin1Char('-')) + QLatin1Char('|') + lfEsp(31)
                 + QLatin1Char('|');
        for (const Ficha &v : fer) {
            auto vt = [&v](const char *c) { return v.texto(QLatin1String(c)); };
            l << lfMargem() + QStringLiteral("|     | ") + lfTam(vt("PFI"), 16) + QStringLiteral("| ") + lfTam(vt("PFF"), 16)
                     + QStringLiteral("| ") + lfTam(vt("DFI"), 16) + QStringLiteral("| ") + lfTam(vt("DFF"), 16) + QLatin1Char('|')
                     + lfEsp(7) + lfTam(vt("DIASVENDIDOS"), 10) + QLatin1Char('|') + lfEsp(31) + QLatin1Char('|');
        }
    }
    l << lfMargem() + QLatin1Char('|') + QString(127, QLatin1Char('=')) + QLatin1Char('|');
    return l;
}

void ListaFuncionarios::escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa)
{
    // The page test runs before each block only: a block begun by line 78 stays on its page.
    if (m_linha > testePagina) {
        job.newPage();
        cabecalho(job, empresa);
    }
    for (const QString &l : bloco(empregado))
        linha(job, l, empresa);
    ++m_total;
}

void ListaFuncionarios::escreveRodada(kx::print::TextPrintJob &job, const QList<Ficha> &empregados, const Ficha &empresa)
{
    m_total = 0;
    cabecalho(job, empresa);
    for (const Ficha &e : empregados)
        escreveEmpregado(job, e, empresa);
    linha(job, emMoldura(QStringLiteral("| Total") + lfEsp(18) + QString::number(m_total) + QStringLiteral(" funcionário(s)")),
          empresa);
    linha(job, lfMargem() + QString(129, QLatin1Char('=')), empresa);
}

} // namespace kx::payroll::documentos
