#pragma once

// Every dataset of the data module, one row each: dataset, data source,
// table, the columns that find a row, the generator column and generator
// (empty when numbered otherwise) and the columns read but never written.
// The same list declares the members of TDM and drives their set-up.
#define KORDEX_DM_DATASETS(X) \
    X(OS_Empresas, OD_Empresas, "O_EMPRESA", "COD_EMP", "", "", "") \
    X(OS_Socios, OD_Socios, "O_SOCIOS", "COD_EMP,COD_SOCIO", "", "", "") \
    X(OS_Usuario, OD_Usuario, "O_USUARIO", "COD_USUARIO", "", "", "") \
    X(OS_Permissao, OD_Permissao, "O_PERMISSOES", "COD_USUARIO,COD_ROTINA", "", "", "") \
    X(OS_Rotina, OD_Rotina, "O_ROTINAS", "COD_ROTINA", "", "", "") \
    X(OS_Variavel, OD_Variavel, "O_VARIAVEL", "COD_USU", "", "", "") \
    X(OS_Pendencias, OD_Pendencias, "O_PENDENCIAS", "COD_PEN,COD_CLIENTE", "", "", "") \
    X(OS_Agenda, OD_Agenda, "O_AGENDA", "COD_AGENDA", "COD_AGENDA", "GEN_O_AGENDA", "") \
    X(OS_CriaRel, OD_CriaRel, "O_CRIAREL", "ORDEM", "", "", "") \
    X(OS_Cert, OD_Cert, "O_CERT", "COD_EMP,CERTIDAO", "", "", "") \
    X(OS_Acm, OD_Acm, "O_ACM_MES", "COD_EMP,DATAA", "", "", "") \
    X(OS_Im, OD_Im, "O_IM", "ANO,MES", "", "", "") \
    X(OS_Sind, OD_Sind, "O_SIND", "CDSIND", "", "", "") \
    X(OS_Piso, OD_Piso, "O_PISO", "CDSIND,CDPISO", "", "", "") \
    X(OS_Avulso, OD_Avulso, "O_AVULSO", "COD_AVULSO", "COD_AVULSO", "GEN_O_AVULSO", "") \
    X(OS_Banco, OD_Banco, "O_BANCO", "COD_BANCO", "", "", "") \
    X(OS_Ccusto, OD_Ccusto, "O_CCUSTO", "COD_EMP,COD_CCUSTO", "", "", "") \
    X(OS_Lotacao, OD_Lotacao, "O_LOTACAO", "COD_EMP,CODLOTACAO", "", "", "") \
    X(OS_Servico, OD_Servico, "O_SERVICO", "ID_SERVICO", "ID_SERVICO", "GEN_O_SERVICO", "") \
    X(OS_Servico_Fatu, OD_Servico_Fatu, "O_SERVICO_FATU", "ID", "ID", "GEN_O_SERVICO_FATU", "") \
    X(OS_Servico_Item, OD_Servico_item, "O_SERVICO_ITEM", "ID", "ID", "GEN_O_SERVICO_ITEM", "") \
    X(OS_Especie, OD_Especie, "O_ESPECIE", "COD_ESPECIE", "", "", "") \
    X(OS_TipoCH, OD_TipoCH, "O_TIPOCH", "COD_FABRICANTE", "", "", "") \
    X(PS_Folha, PD_Folha, "P_FOLHA", "COD_EMP,MAT", "", "", "") \
    X(PS_Depe, PD_Depe, "P_DEPENDENTE", "COD_EMP,MAT,NOME", "", "", "") \
    X(PS_Mov, PD_Mov, "P_MOVIMENTACAO", "COD_ID", "COD_ID", "GEN_P_MOVIMENTACAO", "") \
    X(PS_Prov, PD_Prov, "P_PROVENTOS", "COD_ID", "COD_ID", "GEN_P_PROVENTOS", "") \
    X(PS_Ptrd, PD_Ptrd, "P_PTRD", "CODCH", "", "", "") \
    X(PS_Ferias, PD_Ferias, "P_FERIAS", "COD_EMP,MAT,DFI", "", "", "") \
    X(PS_Afast, PD_Afast, "P_AFASTAMENTO", "COD_EMP,MAT,AFI", "", "", "") \
    X(PS_SBASE, PD_SBASE, "P_SBASE", "COD_EMP,MAT,DATA", "", "", "") \
    X(PS_Eventos, PD_Eventos, "P_EVENTOS", "COD_EMP,MAT,DATA", "", "", "") \
    X(PS_Tomador, PD_Tomador, "P_TOMADOR", "COD_EMP,COD_TOMADOR", "", "", "") \
    X(PS_Tomador_Ret, PD_Tomador_Ret, "P_TOMADOR_RET", "COD_TOMADOR,DATAT,COD_EMP", "", "", "") \
    X(PS_Cargo, PD_Cargo, "P_CARGO", "CARGO", "", "", "") \
    X(PS_Funcao, PD_Funcao, "P_FUNCAO", "FUNCAO", "", "", "") \
    X(PS_UN, PD_UN, "P_UN", "COD_UN", "", "", "") \
    X(PS_Escala, PD_Escala, "P_ESCALA", "COD_EMP,LETRA", "", "", "") \
    X(PS_Horario, PD_Horario, "P_HORARIO", "LETRA", "", "", "") \
    X(PS_Atribuicao, PD_Atribuicao, "P_ATRIBUICAO", "COD_EMP,MAT,PERIODOI", "", "", "") \
    X(PS_Exposicao, PD_Exposicao, "P_EXPOSICAO", "COD_EMP,MAT,PERIODOI,TIPO,FATORRISCO", "", "", "") \
    X(PS_Exames, PD_Exames, "P_EXAMES", "COD_EMP,MAT,TIPOEXAME,DATAE,NATUREZA", "", "", "") \
    X(PS_Agentes, PD_Agentes, "P_AGENTES", "DESCRICAO", "", "", "") \
    X(PS_Tecnica, PD_Tecnica, "P_TECNICA", "DESCRICAO", "", "", "") \
    X(PS_Natureza, PD_Natureza, "P_NATUREZA", "DESCRICAO", "", "", "") \
    X(PS_RespAmb, PD_RespAmb, "P_RESPAMB", "PERIODOI,NOME,COD_EMP", "", "", "") \
    X(PS_RespBio, PD_RespBio, "P_RESPBIO", "PERIODOI,NOME,COD_EMP", "", "", "") \
    X(PS_2210_Acidente, PD_2210_Acidente, "P_2210_ACIDENTE", "COD_EMP,MAT,ID", "", "", "") \
    X(PS_2220_Saude, PD_2220_Saude, "P_2220_SAUDE", "COD_EMP,MAT,ID", "", "", "") \
    X(PS_2230_Afastamento, PD_2230_Afastamento, "P_2230_AFASTAMENTO", "COD_EMP,MAT,ID", "", "", "") \
    X(PS_2240_Agnocivo, PD_2240_Agnocivo, "P_2240_AGNOCIVO", "COD_EMP,MAT,ID", "", "", "") \
    X(PS_2241_Peri, PD_2241_Peri, "P_2241_PERI", "COD_EMP,MAT,ID", "", "", "") \
    X(PS_Evento_Esocial, PD_Evento_Esocial, "P_EVENTO_ESOCIAL", "COD_EMP,TIPO_EVENTO,DATA_EVENTO,HORA_EVENTO,PROTOCOLO", "", "", "") \
    X(PS_ENVIO_ESOCIAL, PD_ENVIO_ESOCIAL, "P_ENVIO_ESOCIAL", "COD_EMP,ID", "", "", "") \
    X(FS_Aidf, FD_Aidf, "F_AIDF", "COD_AIDF,COD_EMP", "", "", "") \
    X(FS_Cliente, FD_Cliente, "F_CLIENTE", "COD_CLIENTE,COD_EMP", "", "", "") \
    X(FS_Entrada, FD_Entrada, "F_ENTRADA", "ID_ENTRADA", "ID_ENTRADA", "GEN_F_ENTRADA", "") \
    X(FS_Entrada_Bem, FD_Entrada_Bem, "F_ENTRADA_BEM", "ID", "ID", "GEN_F_ENTRADA_BEM", "") \
    X(FS_Entrada_Dupl, FD_Entrada_Dupl, "F_ENTRADA_DUPL", "ID", "ID", "GEN_F_ENTRADA_DUPL", "") \
    X(FS_Entrada_Produtos, FD_Entrada_Produtos, "F_ENTRADA_PRODUTOS", "ID", "ID", "GEN_F_ENTRADA_PRODUTOS", "") \
    X(FS_Entrada_Sitr, FD_Entrada_Sitr, "F_ENTRADA_SITR", "ID", "ID", "GEN_F_ENTRADA_SITR", "") \
    X(FS_FormaPag, FD_FormaPag, "F_FORMAPAG", "COD_FORPAG", "", "", "") \
    X(FS_Fornecedor, FD_Fornecedor, "F_FORNECEDOR", "COD_FORNECEDOR,COD_EMP", "", "", "") \
    X(FS_Inventario, FD_Inventario, "F_INVENTARIO", "COD_EMP,ANO,COD_PROD", "", "", "") \
    X(FS_Natu, FD_Natu, "F_NATU", "COD_NATU,COD_EMP", "", "", "") \
    X(FS_Produto, FD_Produto, "F_PRODUTO", "COD_PRODUTO,COD_EMP", "", "", "") \
    X(FS_Rap, FD_Rap, "F_RAP", "COD_EMP,PERIODOI,PERIODOF", "", "", "") \
    X(FS_Saida, FD_Saida, "F_SAIDA", "ID_SAIDA", "ID_SAIDA", "GEN_F_SAIDA", "") \
    X(FS_Saida_Fatu, FD_Saida_Fatu, "F_SAIDA_FATU", "ID", "ID", "GEN_F_SAIDA_FATU", "") \
    X(FS_Saida_Produtos, FD_Saida_Produtos, "F_SAIDA_PRODUTOS", "ID", "ID", "GEN_F_SAIDA_PRODUTOS", "") \
    X(FS_Saida_Sitr, FD_Saida_Sitr, "F_SAIDA_SITR", "ID", "ID", "GEN_F_SAIDA_SITR", "") \
    X(XS_CAP, XD_CAP, "X_CAP", "COD_CONTA,COD_EMP", "ID_CAP", "GEN_X_CAP", "") \
    X(XS_CAX, XD_CAX, "X_CAX", "ID", "ID", "GEN_X_CAX", "") \
    X(XS_CHI, XD_CHI, "X_CHI", "COD_HIST,COD_EMP,COD_LOTE", "", "", "") \
    X(XS_CHI_Cfop, XD_CHI_Cfop, "X_CHI_CFOP", "COD_EMP,CFOP,COD_HIST,COD_LOTE", "", "", "") \
    X(XS_CON, XD_CON, "X_CON", "COD_BANCO,NUM_AGENCIA,NUM_CONTA,COD_EMP", "", "", "") \
    X(XS_CPR, XD_CPR, "X_CPR", "ID_CPR", "ID_CPR", "GEN_X_CPR", "CPF_CNPJ,RAZAO_SOCIAL,ENDERECO,NUMERO,COMPLEMENTO,BAIRRO,CIDADE,ESTADO,CEP") \
    X(MS_Apartamento, MD_Apartamento, "M_APARTAMENTO", "ID", "ID", "GEN_M_APARTAMENTO", "") \
    X(MS_FracaoIdeal, MD_FracaoIdeal, "M_FRACAOIDEAL", "COD_EMP,COD_FRACAO", "", "", "") \
    X(MS_Gas_Mes, MD_Gas_Mes, "M_GAS_MES", "ID,DATAL,COD_EMP", "ID", "GEN_M_GAS_MES", "") \
    X(MS_Orcamento, MD_Orcamento, "M_ORCAMENTO", "ID,DATAL,COD_EMP", "ID", "GEN_M_ORCAMENTO", "") \
    X(MS_Orca_Mes, MD_Orca_Mes, "M_ORCA_MES", "ID,DATAL,COD_EMP", "ID", "GEN_M_ORCA_MES", "") \
    X(MS_Rateio, MD_Rateio, "M_RATEIO", "COD_EMP,COD_FRACAO,COD_RATEIO", "", "", "") \
    X(CS_Conc, CD_Conc, "C_CONC", "ID", "ID", "GEN_C_CONC", "") \
    X(CS_DFC, CD_DFC, "C_DFC", "ID,COD_EMP", "", "", "") \
    X(CS_DR_Contas, CD_DR_Contas, "C_DR_CONTAS", "COD_EMP,CODEM,R_CONTA", "", "", "TITULO") \
    X(CS_DR_Itens, CD_DR_Itens, "C_DR_ITENS", "COD_EMP,CODEM", "", "", "") \
    X(CS_Historico, CD_Historico, "C_HISTORICO", "COD_EMP,COD_HIST,COD_LOTE", "", "", "") \
    X(CS_Historico_Cfop, CD_Historico_Cfop, "C_HISTORICO_CFOP", "COD_EMP,CFOP,COD_HIST,COD_LOTE", "", "", "") \
    X(CS_Historico_Codch, CD_Historico_Codch, "C_HISTORICO_CODCH", "COD_EMP,CODCH,COD_HIST", "", "", "") \
    X(CS_Lancal, CD_Lancal, "C_LANCAL", "ID", "ID", "GEN_C_LANCAL", "") \
    X(CS_LANCA, CD_Lanca, "C_LANCAMENTOS", "ID", "ID", "GEN_C_LANCA", "TITULO") \
    X(CS_LANCAR, CD_LancaR, "C_LANCAMENTOS", "ID", "", "", "TITULO,N_DOC") \
    X(CS_MAPADEP, CD_MAPADEP, "C_MAPADEP", "COD_EMP,N_CONTA,COD_BEM,ANO", "", "", "") \
    X(CS_Plano, CD_Plano, "C_PLANO", "COD_EMP,N_CONTA", "ID_PLANO", "GEN_C_PLANO", "") \
    X(CS_PlanoAux, CD_PlanoAux, "C_PLANOAUX", "ID", "ID", "GEN_C_PLANOAUX", "") \
    X(CS_Planol, CD_Planol, "C_PLANOL", "COD_EMP,CONTA", "", "", "") \
    X(CS_PLANO_REF, CD_PLANO_REF, "C_PLANO_REF", "TRIB,COD_CTA_REF,DESCR_CTA_REF", "", "", "") \
    X(TS_AGENTE_CAUSADOR, TD_AGENTE_CAUSADOR, "T_AGENTE_CAUSADOR", "COD_AGECAU", "", "", "") \
    X(TS_AGENTE_SITUACAO, TD_AGENTE_SITUACAO, "T_AGENTE_SITUACAO", "COD_AGESIT", "", "", "") \
    X(TS_Aidf, TD_Aidf, "T_AIDF", "COD_AIDF", "", "", "") \
    X(TS_AL_SN, TD_AL_SN, "T_AL_SN", "COD_SN,RS", "", "", "PD") \
    X(TS_ATIV_SN, TD_ATIV_SN, "T_ATIV_SN", "COD_SN", "", "", "") \
    X(TS_Caf, TD_Caf, "T_CAF", "COD_CAF", "", "", "") \
    X(TS_Cat, TD_Cat, "T_CAT", "COD_CAT", "", "", "") \
    X(TS_Cbo, TD_Cbo, "T_CBO", "COD_CBO", "", "", "") \
    X(TS_Cdepe, TD_Cdepe, "T_CDEPE", "COD_CDEPE", "", "", "") \
    X(TS_Cfop, TD_Cfop, "T_CFOP", "COD_CFOP", "", "", "") \
    X(TS_Cnae, TD_Cane, "T_CNAE", "COD_CNAE", "", "", "") \
    X(TS_Coda, TD_Coda, "T_CODA", "COD_CODA", "", "", "") \
    X(TS_CODIGO_ACIDENTE, TD_CODIGO_ACIDENTE, "T_CODIGO_ACIDENTE", "COD_CODACI", "", "", "") \
    X(TS_CRDarf, TD_CRDarf, "T_CRDARF", "COD_DARF", "", "", "") \
    X(TS_CRFgts, TD_CRFgts, "T_CRFGTS", "COD_RFGTS", "", "", "") \
    X(TS_CRIcms, TD_CRIcms, "T_CRICMS", "COD_RICMS", "", "", "") \
    X(TS_CRInss, TD_CRInss, "T_CRINSS", "COD_RINSS", "", "", "") \
    X(TS_Faltasi, TD_Faltasi, "T_FALTASI", "FAI,FAS", "", "", "") \
    X(TS_FATORES_RISCO, TD_FATORES_RISCO, "T_FATORES_RISCO", "COD_FATRIS", "", "", "") \
    X(TS_Fpas, TD_Fpas, "T_FPAS", "COD_FPAS", "", "", "") \
    X(TS_GRCS, TD_GRCS, "T_GRCS", "PERIODOI,FAIXA", "", "", "") \
    X(TS_Gri, TD_Gri, "T_GRI", "COD_GRI", "", "", "") \
    X(TS_Icms, TD_Icms, "T_ICMS", "PERIODOI,FAIXA", "", "", "") \
    X(TS_Inss, TD_Inss, "T_INSS", "PERIODOI,FAIXA", "", "", "") \
    X(TS_Instrib, TD_Instrib, "T_INSTRIB", "TIPO_TRIB,COD_IT", "", "", "") \
    X(TS_Irrf, TD_Irrf, "T_IRRF", "PERIODOI,FAIXA", "", "", "") \
    X(TS_Lp, TD_Lp, "T_LP", "COD_DARF,COD_LP", "", "", "") \
    X(TS_MOTIVOS_AFAST, TD_MOTIVOS_AFAST, "T_MOTIVOS_AFAST", "COD_MOTAFA", "", "", "") \
    X(TS_MOTIVOS_DESL, TD_MOTIVOS_DESL, "T_MOTIVOS_DESL", "COD_MOTDESL", "", "", "") \
    X(TS_Muni, TD_Muni, "T_MUNI", "UF,CIDADE", "", "", "") \
    X(TS_Nac, TD_Nac, "T_NAC", "COD_NAC", "", "", "") \
    X(TS_Natuj, TD_Natuj, "T_NATUJ", "COD_NATUJ", "", "", "") \
    X(TS_NATUREZA_LESAO, TD_NATUREZA_LESAO, "T_NATUREZA_LESAO", "COD_NATLES", "", "", "") \
    X(TS_Ocorr, TD_Ocorr, "T_OCOR", "COD_OCOR", "", "", "") \
    X(TS_PARTE_CORPO, TD_PARTE_CORPO, "T_PARTE_CORPO", "COD_PARCOR", "", "", "") \
    X(TS_ProcDiag, TD_ProcDiag, "T_PROCED_DIAG", "COD_PROCDIAG", "", "", "") \
    X(TS_Raca, TD_Raca, "T_RACA", "COD_RACA", "", "", "") \
    X(TS_RUBRICA, TD_RUBRICA, "T_RUBRICA", "RUBRICA_ESOCIAL", "", "", "") \
    X(TS_Simples, TD_Simples, "T_SIMPLES", "COD_DARF,CEMP,RS", "", "", "") \
    X(TS_Sitr, TD_Sitr, "T_SITR", "COD_SITR", "", "", "") \
    X(TS_Situ, TD_Situ, "T_SITU", "COD_SITU", "", "", "") \
    X(TS_SITUACAO_GERADORA, TD_SITUACAO_GERADORA, "T_SITUACAO_GERADORA", "COD_SITGER", "", "", "") \
    X(TS_TaxaDep, TD_TaxaDep, "T_TAXADEP", "DESCRICAO", "", "", "") \
    X(TS_TIPOS_BENEPREV, TD_TIPOS_BENEPREV, "T_TIPOS_BENEPREV", "COD_TIPBEN", "", "", "") \
    X(TS_Vinc, TD_Vinc, "T_VINC", "COD_VINC", "", "", "")

#include <vector>

namespace kx::data {

// A lookup field: `field` of `dataset` shows `resultField` of `lookupDataset`
// in the row whose `lookupKey` equals `key`.
struct LookupDecl
{
    const char *dataset;
    const char *field;
    const char *lookupDataset;
    const char *resultField;
    const char *lookupKey;
    const char *key;
};

const std::vector<LookupDecl> &lookupFields();

} // namespace kx::data
