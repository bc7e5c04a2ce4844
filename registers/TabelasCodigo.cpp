#include "registers/TabelaCodigoForm.h"

#include "data/UDados.h"

namespace kx::registers {

TabelaCodigo tabelaCodigo(const QString &classe)
{
    TabelaCodigo t;
    t.objeto = classe.mid(1);
    if (classe == QLatin1String("TTF_CRINSS")) {
        t.titulo = QStringLiteral("Tabela de Código de Recolhimento INSS");
        t.dataset = [] { return DM->TS_CRInss; };
        t.colunas = {{QStringLiteral("COD_RINSS"), QString()}, {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO")}};
    }
    if (classe == QLatin1String("TTF_CRFGTS")) {
        t.titulo = QStringLiteral("Tabela de Código de Recolhimento FGTS");
        t.dataset = [] { return DM->TS_CRFgts; };
        t.colunas = {{QStringLiteral("COD_RFGTS"), QString()}, {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO")}};
        t.selecao = QStringLiteral("select * from T_CRFGTS ORDER BY cod_rfgts");
    }
    if (classe == QLatin1String("TTF_FPAS")) {
        t.titulo = QStringLiteral("Tabela de FPAS");
        t.dataset = [] { return DM->TS_Fpas; };
        t.colunas = {{QStringLiteral("COD_FPAS"), QString()}, {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO")}, {QStringLiteral("PERC_EMP"), QString()}, {QStringLiteral("PERC_TERC"), QString()}, {QStringLiteral("COD_TERC"), QString()}};
    }
    if (classe == QLatin1String("TTF_Natuj")) {
        t.titulo = QStringLiteral("Cadastro de Natureza Jurídica");
        t.dataset = [] { return DM->TS_Natuj; };
        t.colunas = {{QStringLiteral("COD_NATUJ"), QString()}, {QStringLiteral("DESCRICAO"), QString()}};
        t.selecao = QStringLiteral("SELECT * FROM T_Natuj ORDER BY cod_natuj");
        // Its rows wait for the next commit of the shared transaction.
        t.commitAoFechar = false;
        t.fechaComTag0 = true;
    }
    if (classe == QLatin1String("TTF_Gri")) {
        t.titulo = QStringLiteral("Tabela de Grau de Instrução");
        t.dataset = [] { return DM->TS_Gri; };
        t.colunas = {{QStringLiteral("COD_GRI"), QString()}, {QStringLiteral("DESCRICAO"), QString()}};
    }
    if (classe == QLatin1String("TTF_Ocor")) {
        t.titulo = QStringLiteral("Tabela de Ocorrência");
        t.dataset = [] { return DM->TS_Ocorr; };
        t.colunas = {{QStringLiteral("COD_OCOR"), QString()}, {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO")}, {QStringLiteral("PERC"), QString()}};
    }
    if (classe == QLatin1String("TTF_Vinc")) {
        t.titulo = QStringLiteral("Tabela de Vínculos");
        t.dataset = [] { return DM->TS_Vinc; };
        t.colunas = {{QStringLiteral("COD_VINC"), QString()}, {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO")}};
    }
    if (classe == QLatin1String("TTF_Raca")) {
        t.titulo = QStringLiteral("Tabela de Raça/Cor");
        t.dataset = [] { return DM->TS_Raca; };
        t.colunas = {{QStringLiteral("COD_RACA"), QString()}, {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO")}};
    }
    if (classe == QLatin1String("TTF_Cat")) {
        t.titulo = QStringLiteral("Tabela de Categoria");
        t.dataset = [] { return DM->TS_Cat; };
        t.colunas = {{QStringLiteral("COD_CAT"), QString()}, {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO")}, {QStringLiteral("COD_CAT_ANT"), QString()}};
    }
    if (classe == QLatin1String("TTF_Nac")) {
        t.titulo = QStringLiteral("Tabela de Códigos de Nacionalidade");
        t.dataset = [] { return DM->TS_Nac; };
        t.colunas = {{QStringLiteral("COD_NAC"), QString()}, {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO")}};
    }
    if (classe == QLatin1String("TTF_Coda")) {
        t.titulo = QStringLiteral("Tabela Código de Admissão");
        t.dataset = [] { return DM->TS_Coda; };
        t.colunas = {{QStringLiteral("COD_CODA"), QString()}, {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO")}};
    }
    if (classe == QLatin1String("TTF_Cdepe")) {
        t.titulo = QStringLiteral("Tabela de Código de Dependente");
        t.dataset = [] { return DM->TS_Cdepe; };
        t.colunas = {{QStringLiteral("COD_CDEPE"), QString()}, {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO")}};
    }
    if (classe == QLatin1String("TPF_INSS")) {
        t.titulo = QStringLiteral("Tabela de INSS Assalariado");
        t.dataset = [] { return DM->TS_Inss; };
        t.colunas = {{QStringLiteral("PERIODOI"), QString()}, {QStringLiteral("PERIODOF"), QString()}, {QStringLiteral("FAIXA"), QString()}, {QStringLiteral("RI"), QString()}, {QStringLiteral("RS"), QString()}, {QStringLiteral("AL"), QString()}};
        t.mascaras = {{QStringLiteral("PERIODOI"), QStringLiteral("!99/99/0000;1;")}, {QStringLiteral("PERIODOF"), QStringLiteral("!99/99/0000;1;")}};
        t.formatos = {{QStringLiteral("RI"), QStringLiteral("###,###,###0.00")}, {QStringLiteral("RS"), QStringLiteral("###,###,###0.00")}, {QStringLiteral("AL"), QStringLiteral("###,###,###0.00")}};
    }
    if (classe == QLatin1String("TPF_IRRF")) {
        t.titulo = QStringLiteral("Tabela de IR Retido na Fonte");
        t.dataset = [] { return DM->TS_Irrf; };
        t.colunas = {{QStringLiteral("PERIODOI"), QStringLiteral("Período Inicial")}, {QStringLiteral("PERIODOF"), QStringLiteral("Período Final")}, {QStringLiteral("FAIXA"), QString()}, {QStringLiteral("RI"), QStringLiteral("Remun. Inicial")}, {QStringLiteral("RS"), QStringLiteral("Remun. Final")}, {QStringLiteral("AL"), QStringLiteral("AL(%)")}, {QStringLiteral("PD"), QStringLiteral("Parcela Dedução")}};
    }
    if (classe == QLatin1String("TTF_TAXADEP")) {
        t.titulo = QStringLiteral("Tabela de Taxa de Depreciação");
        t.dataset = [] { return DM->TS_TaxaDep; };
        t.colunas = {{QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO")}, {QStringLiteral("TAXA"), QString()}};
        t.selecao = QStringLiteral("select * from T_TaxaDep ORDER BY descricao");
        t.reabreSoComTag0 = true;
        t.fechaComTag0 = true;
    }
    if (classe == QLatin1String("TTF_Muni")) {
        t.titulo = QStringLiteral("Cadastro de Municípios");
        t.dataset = [] { return DM->TS_Muni; };
        t.colunas = {{QStringLiteral("UF"), QString()}, {QStringLiteral("CIDADE"), QString()}, {QStringLiteral("COD_MUNIE"), QStringLiteral("Cód.Estado")}, {QStringLiteral("COD_MUNIR"), QStringLiteral("Cód.Fed(RAIS)")}, {QStringLiteral("COD_MUNIP"), QStringLiteral("Cód.Pref.")}, {QStringLiteral("FM01"), QStringLiteral("Feriados Municipais 01")}, {QStringLiteral("FM02"), QStringLiteral("02")}, {QStringLiteral("FM03"), QStringLiteral("03")}, {QStringLiteral("FM04"), QStringLiteral("04")}, {QStringLiteral("FM05"), QStringLiteral("05")}, {QStringLiteral("FM06"), QStringLiteral("06")}, {QStringLiteral("FM07"), QStringLiteral("07")}, {QStringLiteral("FM08"), QStringLiteral("08")}, {QStringLiteral("FM09"), QStringLiteral("09")}, {QStringLiteral("FM10"), QStringLiteral("10")}, {QStringLiteral("FM11"), QStringLiteral("11")}, {QStringLiteral("FM12"), QStringLiteral("12")}};
        t.selecao = QStringLiteral("select * from T_Muni ORDER BY uf,cidade");
        t.enterFecha = true;
    }
    if (classe == QLatin1String("TTF_Agente_Causador")) {
        t.titulo = QStringLiteral("Agente Causador");
        t.dataset = [] { return DM->TS_AGENTE_CAUSADOR; };
        t.colunas = {{QStringLiteral("COD_AGECAU"), QString()}, {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO")}};
    }
    if (classe == QLatin1String("TPF_Tecnica")) {
        t.titulo = QStringLiteral("Tabela de Tecnica");
        t.dataset = [] { return DM->PS_Tecnica; };
        t.colunas = {{QStringLiteral("DESCRICAO"), QString()}};
    }
    if (classe == QLatin1String("TPF_Agentes")) {
        t.titulo = QStringLiteral("Tabela de Agentes");
        t.dataset = [] { return DM->PS_Agentes; };
        t.colunas = {{QStringLiteral("DESCRICAO"), QString()}, {QStringLiteral("GRUPO"), QString()}, {QStringLiteral("INTENS_CONC"), QString()}};
    }
    if (classe == QLatin1String("TPF_Natureza")) {
        t.titulo = QStringLiteral("Tabela de Natureza");
        t.dataset = [] { return DM->PS_Natureza; };
        t.colunas = {{QStringLiteral("DESCRICAO"), QString()}};
    }
    if (classe == QLatin1String("TTF_Horario")) {
        t.titulo = QStringLiteral("Horários de Trabalho");
        t.dataset = [] { return DM->PS_Horario; };
        t.colunas = {{QStringLiteral("LETRA"), QStringLiteral("Código")},
                     {QStringLiteral("HENT"), QStringLiteral("Hora Entrada")},
                     {QStringLiteral("HSAI"), QStringLiteral("Hora Saida")},
                     {QStringLiteral("DURJORNADA"), QStringLiteral("Duração Jornada(Min)")},
                     {QStringLiteral("PERHORFLEXIVEL"), QStringLiteral("Horário Flexível(S/N)")},
                     {QStringLiteral("TPINTERV"), QStringLiteral("Tipo Intervalo(1=Fixo/2=Variável)")},
                     {QStringLiteral("IENT"), QStringLiteral("Inicio Intervalo")},
                     {QStringLiteral("ISAI"), QStringLiteral("Fim Intervalo")},
                     {QStringLiteral("DURINTERV"), QStringLiteral("Duração Intervalo(Min)")},
                     {QStringLiteral("SENT"), QString()},
                     {QStringLiteral("SSAI"), QString()}};
        for (const char *hora : {"HENT", "HSAI", "SENT", "SSAI", "IENT", "ISAI"})
            t.mascaras.append({QLatin1String(hora), QStringLiteral("!90:00;1;_")});
    }
    // The eSocial code tables the health-and-safety and leave records look up.
    struct Esocial
    {
        const char *classe, *titulo, *codigo, *tituloCodigo;
        Dataset *(*dataset)();
    };
    static const Esocial esocial[] = {
        {"TTF_Codigo_Acidente", "Tipo de Acidente de Trabalho", "COD_CODACI", "Cod.Acidente", [] { return DM->TS_CODIGO_ACIDENTE; }},
        {"TTF_Parte_Corpo", "Parte do Corpo Atingida", "COD_PARCOR", "Cod.Parte Corpo", [] { return DM->TS_PARTE_CORPO; }},
        {"TTF_Natureza_Lesao", "Natureza da Lesão", "COD_NATLES", "Cod.Nat.Lesão", [] { return DM->TS_NATUREZA_LESAO; }},
        {"TTF_Motivos_Afast", "Motivos de Afastamento", "COD_MOTAFA", "Cod.Motiv.Afast.", [] { return DM->TS_MOTIVOS_AFAST; }},
        {"TTF_Fatores_Risco", "Agentes Nocivos e Atividades - Aposentadoria Especial", "COD_FATRIS", "Cod.Ag.Nocivo", [] { return DM->TS_FATORES_RISCO; }},
        {"TTF_Proced_Diag", "Tabela 27 - Procedimentos Diagnósticos", "COD_PROCDIAG", "Cod.Proced.", [] { return DM->TS_ProcDiag; }},
    };
    for (const Esocial &e : esocial) {
        if (classe != QLatin1String(e.classe))
            continue;
        t.titulo = QString::fromUtf8(e.titulo);
        t.dataset = e.dataset;
        t.colunas = {{QLatin1String(e.codigo), QString::fromUtf8(e.tituloCodigo)}, {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO")}};
    }
    return t;
}

} // namespace kx::registers
