#include "data/DatasetCatalog.h"

namespace kx::data {

const std::vector<LookupDecl> &lookupFields()
{
    static const std::vector<LookupDecl> fields = {
    {"OS_Ccusto", "risco", "TS_FATORES_RISCO", "DESCRICAO", "COD_FATRIS", "CODFATRIS"},
    {"OS_Ccusto", "risco1", "TS_FATORES_RISCO", "DESCRICAO", "COD_FATRIS", "CODFATRIS1"},
    {"OS_Ccusto", "risco2", "TS_FATORES_RISCO", "DESCRICAO", "COD_FATRIS", "CODFATRIS2"},
    {"OS_Ccusto", "risco3", "TS_FATORES_RISCO", "DESCRICAO", "COD_FATRIS", "CODFATRIS3"},
    {"OS_Servico", "cliente", "FS_Cliente", "RAZAO_SOCIAL", "COD_CLIENTE", "COD_CLIENTE"},
    {"PS_Mov", "descricao", "PS_Ptrd", "DESCRICAO", "CODCH", "CODCH"},
    {"PS_Mov", "un", "PS_Ptrd", "UN", "CODCH", "CODCH"},
    {"PS_Mov", "gprov", "PS_Ptrd", "GPROV", "CODCH", "CODCH"},
    {"PS_Mov", "vi", "PS_Ptrd", "VERBAS_INFO", "CODCH", "CODCH"},
    {"PS_Prov", "descricao", "PS_Ptrd", "DESCRICAO", "CODCH", "CODCH"},
    {"PS_Prov", "un", "PS_Ptrd", "UN", "CODCH", "CODCH"},
    {"PS_Prov", "vi", "PS_Ptrd", "VERBAS_INFO", "CODCH", "CODCH"},
    {"PS_Prov", "inss", "PS_Ptrd", "INSS", "CODCH", "CODCH"},
    {"PS_Ptrd", "DESCUN", "PS_UN", "DESCRICAO", "COD_UN", "UN"},
    {"PS_Afast", "afastamento", "TS_Caf", "DESCRICAO", "COD_CAF", "AFICA"},
    {"PS_Afast", "retorno", "TS_Caf", "DESCRICAO", "COD_CAF", "AFFCA"},
    {"PS_Afast", "descr_afastamento", "TS_MOTIVOS_AFAST", "DESCRICAO", "COD_MOTAFA", "CODMOTAFAST"},
    {"PS_Cargo", "cod_cbo", "TS_Cbo", "COD_CBO", "COD_CBO", "CBO"},
    {"PS_Cargo", "ocupacao", "TS_Cbo", "DESCRICAO", "COD_CBO", "CBO"},
    {"PS_2210_Acidente", "descr_acidente", "TS_CODIGO_ACIDENTE", "DESCRICAO", "COD_CODACI", "COD_CODACI"},
    {"PS_2230_Afastamento", "descr_afastamento", "TS_MOTIVOS_AFAST", "DESCRICAO", "COD_MOTAFA", "CODMOTAFAST"},
    {"FS_Inventario", "DESCRICAO", "FS_Produto", "DESCRICAO", "COD_PRODUTO", "COD_PROD"},
    {"FS_Inventario", "UNIDADE", "FS_Produto", "UNIDADE", "COD_PRODUTO", "COD_PROD"},
    {"FS_Inventario", "CL_FISC", "FS_Produto", "CL_FISC", "COD_PRODUTO", "COD_PROD"},
    {"FS_Inventario", "COD_NCM", "FS_Produto", "COD_NCM", "COD_PRODUTO", "COD_PROD"},
    {"FS_Inventario", "COD_SITU", "FS_Produto", "COD_SITU", "COD_PRODUTO", "COD_PROD"},
    {"FS_Inventario", "AL_ICMS", "FS_Produto", "AL_ICMS", "COD_PRODUTO", "COD_PROD"},
    {"FS_Inventario", "AL_IPI", "FS_Produto", "AL_IPI", "COD_PRODUTO", "COD_PROD"},
    {"FS_Inventario", "AL_RED_BC", "FS_Produto", "AL_RED_BC", "COD_PRODUTO", "COD_PROD"},
    {"FS_Inventario", "BCICMS_ST", "FS_Produto", "BCICMS_ST", "COD_PRODUTO", "COD_PROD"},
    {"XS_CHI", "tituloc", "XS_CAP", "DESCRICAO", "COD_CONTA", "COD_CONTA"},
    {"XS_CHI_Cfop", "DESCRICAO", "TS_Cfop", "DESCRICAO", "COD_CFOP", "CFOP"},
    {"XS_CHI_Cfop", "COD_CFOP", "TS_Cfop", "COD_CFOP", "COD_CFOP", "CFOP"},
    {"XS_CON", "nomebanco", "OS_Banco", "NOMEBANCO", "COD_BANCO", "COD_BANCO"},
    {"XS_CPR", "plano", "XS_CAP", "DESCRICAO", "COD_CONTA", "COD_CONTA"},
    {"XS_CPR", "banco", "XS_CON", "nomebanco", "NUM_CONTA", "NUM_CONTA"},
    {"XS_CPR", "especie", "OS_Especie", "DESCRICAO", "COD_ESPECIE", "COD_ESPECIE"},
    {"XS_CPR", "custo", "OS_Ccusto", "DESCRICAO", "COD_CCUSTO", "COD_CCUSTO"},
    {"MS_Apartamento", "FI", "MS_FracaoIdeal", "DESCRICAO", "COD_FRACAO", "COD_FRACAO"},
    {"CS_Conc", "titulo", "CS_Plano", "TITULO", "N_CONTA", "N_CONTA"},
    {"CS_Historico", "titulod", "CS_Plano", "TITULO", "N_CONTA", "CONTAD"},
    {"CS_Historico", "tituloc", "CS_Plano", "TITULO", "N_CONTA", "CONTAC"},
    {"CS_Historico", "titulor", "CS_Plano", "TITULO", "N_CONTA", "CONTAR"},
    {"CS_Historico_Cfop", "DESCRICAO", "TS_Cfop", "DESCRICAO", "COD_CFOP", "CFOP"},
    {"CS_Historico_Cfop", "COD_CFOP", "TS_Cfop", "COD_CFOP", "COD_CFOP", "CFOP"},
    {"CS_Historico_Codch", "descricao", "PS_Ptrd", "DESCRICAO", "CODCH", "CODCH"},
    {"CS_Lancal", "TITULO_A", "CS_Planol", "TITULO", "CONTA", "CONTA_LALUR_A"},
    {"CS_Lancal", "TITULO_BD", "CS_Planol", "TITULO", "CONTA", "CONTA_LALUR_B_DB"},
    {"CS_Lancal", "TITULO_BC", "CS_Planol", "TITULO", "CONTA", "CONTA_LALUR_B_CR"},
    {"TS_Caf", "descr_motdesl", "TS_MOTIVOS_DESL", "DESCRICAO", "COD_MOTDESL", "MOT_DESL"},
    };
    return fields;
}

} // namespace kx::data
